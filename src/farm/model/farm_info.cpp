/*
 * Keeps the state of one farm and runs its clocks. The constructor makes the decorations, which
 * refer back to the farm, and three farmers; the pens follow through InitAnimal, one table row at
 * a time. m_Update moves the farmers on and then the task and diamond timers, which start from
 * zero with the object and are not saved. Earnings reach the saved pot through AddReward.
 */
#include "farm/model/farm_info.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "farm/model/farm_mgr.h"
#include "farm/pick_any.h"
#include "framework/core/send.h"

FarmInfo::FarmInfo(int id)
    : farmID(id),
      rewardCash(Format("Farm_{0}_Reward_Cash", id), "0"),
      rewardDiamond(Format("Farm_{0}_Reward_Diamond", id), "0") {
    // Adding nothing lifts a negative saved amount to zero: max(0, -5 + 0) = 0.
    if (rewardCash.Value() < 0 || rewardDiamond.Value() < 0) AddReward(0, 0);
    for (const auto type : EnumValues<FarmDecorationType>()) decorationDic.Emplace(type, *this, type);
    for (int index = 1; index <= maxAICount; ++index) aiInfoList.emplace_back(*this, index);
}

void FarmInfo::InitAnimal(const RefFarmAnimal& row) {
    // The first row for an animal wins; a later one is logged and dropped.
    if (animalDic.contains(row.AnimalType)) return Log::Warning("Repeat type");
    FarmAnimalInfo& pen = animalDic.Emplace(row.AnimalType, *this, row);
    if (!FarmMgr::IsNewFarmJsonEnable() || !pen.IsBuilt()) return;

    // A built pen goes to the first hired farmer without one; when there is none, it stays
    // unassigned.
    const auto idle = std::ranges::find_if(
        aiInfoList, [](const FarmAIInfo& farmer) { return farmer.IsHired() && !farmer.curAnimalInfo; });
    if (idle != aiInfoList.end()) idle->InWork(&pen, false);
}

void FarmInfo::m_Update() {
    for (FarmAIInfo& farmer : aiInfoList) farmer.m_Update();
    if (!hasTask) {
        curTaskTime += Clock::Delta();
        if (curTaskTime >= newTaskTime) {
            // Cleared before the offer, so a farm without a built chicken pen, which RefreshTask
            // turns away, tries again after another full 300 seconds.
            curTaskTime = 0;
            RefreshTask(false);
        }
    }
    if (curDiamondTime < rewardDiamondTime) curDiamondTime += Clock::Delta();
}

void FarmInfo::Reborn() {
    for (auto& [type, pen] : animalDic) pen.Reborn();
}

void FarmInfo::ResetAll() {
    for (auto& [type, pen] : animalDic) pen.ResetAll();
}

FarmAIInfo* FarmInfo::GetAIInfo(int index) {
    return index >= 0 && index < std::ssize(aiInfoList) ? &aiInfoList[index] : nullptr;
}

bool FarmInfo::CanUpgrade() const {
    for (const auto& [type, decoration] : decorationDic) {
        // IsLock(1) turns true once the first road piece is laid, so asking it would hide the
        // other eight.
        const bool open = type == FarmDecorationType::Road || !decoration.IsLock(1);
        if (decoration.CanUpgrade() && !decoration.IsMax() && open) return true;
    }
    for (const auto& [type, pen] : animalDic) {
        if (pen.CanUnlock() && pen.CanUpgrade() && !pen.IsMax() && !pen.IsLock()) return true;
    }
    return CanUpgradeCount() > 0;
}

int FarmInfo::CanUpgradeCount() const {
    return static_cast<int>(std::ranges::count_if(aiInfoList, &FarmAIInfo::CanUpgrade));
}

double FarmInfo::GetTotalIncome() const {
    double total = 0;
    for (const auto& [type, pen] : animalDic) total += pen.GetIncome();
    return total;
}

// The pile is priced later than the pot, so collecting it may take out more than was put in.
void FarmInfo::AddReward(double cash, double diamond) {
    rewardCash.SetValue(std::max(0.0, rewardCash.Value() + cash));
    rewardDiamond.SetValue(std::max(0.0, rewardDiamond.Value() + diamond));
}

bool FarmInfo::CanGetDiamond() {
    // Asking uses up a due diamond: an answer of true restarts the 120 seconds, so call this once
    // for each payout.
    if (curDiamondTime < rewardDiamondTime) return false;
    curDiamondTime = 0;
    return true;
}

void FarmInfo::RefreshTask(bool complete) {
    if (!IsBuilt(AnimalType::Chicken)) return;
    hasTask = !complete;
    Send::SendMsg<SendType::FarmTaskRefresh>(hasTask);
}

AnimalType FarmInfo::GetTaskType() const {
    std::vector<AnimalType> built = EnumValues<AnimalType>();
    std::erase_if(built, [this](AnimalType type) { return !IsBuilt(type); });
    return built.empty() ? AnimalType::Chicken : PickAny(built);
}

bool FarmInfo::IsBuilt(AnimalType type) const {
    const FarmAnimalInfo* pen = animalDic.Find(type);
    return pen && pen->IsBuilt();
}
