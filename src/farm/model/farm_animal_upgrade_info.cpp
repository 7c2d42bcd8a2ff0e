/*
 * Keeps the saved level of one track, either the pen's own level or its animal count, and carries
 * out purchases on it. Both tracks share price and purchase steps and differ in key, top level and
 * texts. Upgrade changes the level here and leaves time, income and message to the pen, whose
 * refAnimal must be set before a track is made.
 */
#include "farm/model/farm_animal_upgrade_info.h"

#include "economy/currency_mgr.h"
#include "engine/core/enum_names.h"
#include "farm/model/farm_animal_info.h"
#include "framework/save/local_save.h"
#include "services/ads/zt_ad_mgr.h"

// Static, so that one track can look up the other's key before that one exists; farm 2, pen 1
// gives keys starting with 2_FarmAnimal_1_.
std::string FarmAnimalUpgradeInfo::GetKey(int farmID, int animalID, FarmAnimalUpgradeType type) {
    return Format("{0}_FarmAnimal_{1}_{2}", farmID, animalID, EnumName(type));
}

FarmAnimalUpgradeInfo::FarmAnimalUpgradeInfo(FarmAnimalInfo& pen, FarmAnimalUpgradeType track)
    : animalInfo(pen), type(track) {
    // Binds the level to its key first, since the test below reads it.
    Reset();
    if (!IsCount() || Lv.Value() != 0) return;
    // A built pen has at least one animal. The other track does not exist yet, so the store is asked.
    const RefFarmAnimal& row = *pen.refAnimal;
    if (LocalSave::GetInt(GetKey(row.FarmID, row.Index, FarmAnimalUpgradeType::Lv)) > 0) Upgrade(true);
}

void FarmAnimalUpgradeInfo::Reset() {
    Lv.SetKey(GetKey(animalInfo.refAnimal->FarmID, animalInfo.refAnimal->Index, type), 0);
    Lv.Limit(IsCount() ? maxCount : animalInfo.refAnimal->MaxLv);
}

bool FarmAnimalUpgradeInfo::IsMax() const {
    return Lv.Value() >= (IsCount() ? maxCount : animalInfo.refAnimal->MaxLv);
}

double FarmAnimalUpgradeInfo::GetCost() const {
    // With a GrindRate of 5, level 3 costs 2 * 5 + 3 = 13.
    return 2 * animalInfo.refAnimal->GrindRate + static_cast<float>(Lv.Value());
}

bool FarmAnimalUpgradeInfo::CanUpgrade() const {
    return CurrencyMgr::Instance().Diamond() >= GetCost();
}

void FarmAnimalUpgradeInfo::Upgrade(bool isFree) {
    // Paid before the level rises, because the price depends on the level.
    if (!isFree) CurrencyMgr::Instance().AddDiamond(-GetCost());
    animalInfo.CheckUpgrade(Lv.Value());
    Lv.SetValue(Lv.Value() + 1);
    ZTAdMgr::TrackEvent(Format("FarmAnimal:{0}:{1:000}", EnumName(animalInfo.refAnimal->AnimalType), Lv.Value()));
    // Starts the clock at the first level even where CheckUpgrade left the stamp alone.
    if (Lv.Value() == 1) animalInfo.ResetTime();
    animalInfo.CheckIncome();
    animalInfo.SendUpgradeMsg();
}

std::string FarmAnimalUpgradeInfo::GetName() const {
    return IsCount() ? "Animal Count" : "Income";
}

std::string FarmAnimalUpgradeInfo::GetDesc() const {
    return IsCount() ? "Animal Count :{0}" : "Income +{0}";
}

std::string FarmAnimalUpgradeInfo::GetProfit() const {
    // For display: level 3 shows as 30%, while the pen works out the real income in CheckIncome.
    return IsCount() ? NumberText(Lv.Value()) : NumberText(static_cast<float>(Lv.Value()) * shownProfitPerLv, "0%");
}

std::string FarmAnimalUpgradeInfo::GetIcon() const {
    switch (animalInfo.refAnimal->AnimalType) {
        case AnimalType::Chicken: return IsCount() ? "farmAnimal_01" : "Upgrade_EggPiece";
        case AnimalType::Cow: return IsCount() ? "farmAnimal_02" : "Upgrade_MilkPiece";
        case AnimalType::Sheep: return IsCount() ? "farmAnimal_03" : "Upgrade_WoolPiece";
    }
    return {};
}
