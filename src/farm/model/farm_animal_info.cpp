/*
 * Holds one pen's income, time stamp and two upgrade tracks. A purchase runs in the track, which
 * calls back CheckUpgrade, CheckIncome and SendUpgradeMsg here. The time stamp serves two clocks:
 * the construction countdown while the level is 0, and the production cycle afterwards. Income is
 * stored per second and turned into a cycle's cash on reading.
 */
#include "farm/model/farm_animal_info.h"

#include "economy/currency_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "engine/core/enum_names.h"
#include "farm/model/farm_mgr.h"
#include "framework/core/send.h"
#include "framework/time/time_mgr.h"

namespace {

constexpr float secondsPerMinute = 60;
constexpr float incomeMul = 1.8f;
// Multiplied as floats, which makes exactly 108.
constexpr float cycleMul = FarmAnimalInfo::collectMinute * secondsPerMinute * incomeMul;
constexpr float minIncomeMul = 1.5f;   // until the pen is that far ahead of the factories
constexpr float leadIncomeMul = 1.1f;  // from then on

constexpr int chickenRoadLv = 3, cowRoadLv = 5, sheepRoadLv = 8;

// With factories at 100, an income of 0 becomes 100, 120 becomes 180 (ratio 1.2, below 1.5) and
// 200 becomes 220. An income of 80 is lifted to 100. Factories at 0 count as far behind, which
// also keeps the division from running on zero.
double IncomeAfterPurchase(double income) {
    const double factories = RoundToEven(FactoryMgr::Instance().secondIncome);
    if (income <= 0 || factories > income) return factories;
    const bool farAhead = factories <= 0 || income / factories >= minIncomeMul;
    return RoundToEven(income * (farAhead ? leadIncomeMul : minIncomeMul));
}

}  // namespace

FarmAnimalInfo::FarmAnimalInfo(FarmInfo& farm, const RefFarmAnimal& row) : refAnimal(&row), farmInfo(farm) {
    // Bound before the tracks are made, which repair a built pen without animals: the repair pays the pen from
    // nothing and writes its income and time stamp, and InitData then reads what it wrote.
    ReadSaved();
    m_income.Hold(0);
    m_lastTime.Hold(0);
    InitData();
}

void FarmAnimalInfo::InitData() {
    for (const auto type : EnumValues<FarmAnimalUpgradeType>()) {
        if (FarmAnimalUpgradeInfo* track = GetUpgradeInfo(type)) {
            // Existing tracks are reread in place, so pointers handed out by GetUpgradeInfo stay
            // good.
            track->Reset();
        } else {
            // Making the Count track may already buy an animal and call back into this pen while
            // lvUpgrade is still null. CheckUpgrade, ResetTime, CheckIncome and SendUpgradeMsg
            // must therefore not use Lv() or IsBuilt().
            upgradeDic.Emplace(type, *this, type);
        }
    }
    lvUpgrade = GetUpgradeInfo(FarmAnimalUpgradeType::Lv);
    ReadSaved();
}

void FarmAnimalInfo::ReadSaved() {
    m_income.SetKey(GetKey("Cash"), "0", SaveRule::Amount(false, "0.00"));
    m_lastTime.SetKey(GetKey("LastTime"), 0);
}

std::string FarmAnimalInfo::GetKey(std::string_view field) const {
    return Format("{0}_FarmAnimal_{1}_{2}", refAnimal->FarmID, refAnimal->Index, field);
}

// A stamp on a pen that is not built would count as a construction under way.
void FarmAnimalInfo::Reborn() {
    if (LastTime() > 0) ResetTime();
}

void FarmAnimalInfo::Upgrade(bool isFree) {
    lvUpgrade->Upgrade(isFree);
    // This free purchase raises the income a second time, which GetUnlockIncome counts in.
    if (Lv() == 1 && AnimalCount() == 0) GetUpgradeInfo(FarmAnimalUpgradeType::Count)->Upgrade(true);
}

bool FarmAnimalInfo::CanUnlock() const {
    return FactoryMgr::Instance().GetProductTypeCount(refAnimal->AnimalType) > 0;
}

bool FarmAnimalInfo::IsLock() const {
    // A built pen does not lock again, whatever the road's level.
    if (IsBuilt()) return false;
    const auto roadBelow = [this](int lv) { return farmInfo.CheckDecorationLv(FarmDecorationType::Road, lv); };
    switch (refAnimal->AnimalType) {
        case AnimalType::Chicken: return roadBelow(chickenRoadLv);
        case AnimalType::Cow: return roadBelow(cowRoadLv) || farmInfo.CheckAnimalLv(AnimalType::Chicken, 1);
        case AnimalType::Sheep: return roadBelow(sheepRoadLv) || farmInfo.CheckAnimalLv(AnimalType::Cow, 1);
    }
    return false;
}

double FarmAnimalInfo::GetIncome() const {
    return Income() * cycleMul;
}

// Repeats the purchase steps without storing them. For a new pen with factories at 100, the level
// gives 100 and the first animal 150, so the result is 150 * 108 = 16200.
double FarmAnimalInfo::GetUnlockIncome() const {
    const double withLevel = IncomeAfterPurchase(Income());
    return (AnimalCount() == 0 ? IncomeAfterPurchase(withLevel) : withLevel) * cycleMul;
}

void FarmAnimalInfo::ResetTime() {
    SetLastTime(TimeMgr::GetTimeStamp(true));
}

float FarmAnimalInfo::CheckProgress() const {
    if (LastTime() <= 0) return 0;
    const float minutes = IsBuilt() ? collectMinute : buildingMinute;
    // Fifteen seconds after the stamp, a built pen is at 15 / 60 = 0.25 and one under construction
    // at 15 / 300 = 0.05.
    return Clamp01(static_cast<float>(TimeMgr::GetTimeStamp(true) - LastTime()) / (minutes * secondsPerMinute));
}

void FarmAnimalInfo::Collect(float progress) {
    CurrencyMgr::Instance().AddCoin(GetIncome() * progress);
    ResetTime();
}

// Gets the track's level from before the purchase. From level 1 on the cycle restarts; at level 0
// a stamp is set just when there is none and the building setting is on, so a running countdown is
// kept.
void FarmAnimalInfo::CheckUpgrade(int lv) {
    if (lv >= 1) return ResetTime();
    if (LastTime() != 0 || !FarmMgr::IsAnimalBuildingJsonEnable()) return;
    ResetTime();
    SendUpgradeMsg();
}

void FarmAnimalInfo::CheckIncome() {
    SetIncome(IncomeAfterPurchase(Income()));
}

void FarmAnimalInfo::SendUpgradeMsg() const {
    Send::SendMsg<SendType::FarmAnimalUpgrade>(refAnimal->FarmID, refAnimal->Index);
}
