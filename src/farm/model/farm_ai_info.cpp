/*
 * Runs one farmer's work cycle and level. InWork starts a cycle, m_Update advances it and pays the
 * farm's pot once at the end, and CanRewardDiamond hands out the diamond flag once. A finished
 * cycle keeps its full time, so InWork must be called with false before another can run.
 */
#include "farm/model/farm_ai_info.h"

#include <utility>

#include "economy/currency_mgr.h"
#include "engine/core/math.h"
#include "farm/model/farm_info.h"
#include "framework/core/send.h"

FarmAIInfo::FarmAIInfo(FarmInfo& farm, int number)
    : index(number), Lv(Format("Farm_{0}_AI_{1}_Lv", farm.farmID, number), 0), farmInfo(farm) {
    Lv.Limit(maxLv);
}

void FarmAIInfo::m_Update() {
    if (!inWork || curTime >= workTime) return;
    // Speed shortens the cycle: level 1 takes 60 seconds, level 6 runs at speed 2 and takes 30.
    curTime += Clock::Delta() * GetSpeed();
    if (curTime < workTime) return;

    inWork = false;
    if (!curAnimalInfo) return;
    canGetDiamond = farmInfo.CanGetDiamond();
    farmInfo.AddReward(curAnimalInfo->GetIncome(), canGetDiamond ? curAnimalInfo->GetDiamond() : 0);
}

// The first farmer is hired for 0, the third for 30; going from level 4 to 5 costs 5.
double FarmAIInfo::GetCost() const {
    if (IsHired()) return Lv.Value() + 1;
    return index == 1 ? 0 : hireCostPerIndex * index;
}

bool FarmAIInfo::CanUpgrade() const {
    return CurrencyMgr::Instance().Diamond() >= GetCost() && !IsMax();
}

void FarmAIInfo::Upgrade() {
    CurrencyMgr::Instance().AddDiamond(-GetCost());
    Lv.SetValue(Lv.Value() + 1);
    Send::SendMsg<SendType::FarmAIUpgrade>();
}

float FarmAIInfo::GetProgress() const {
    return Clamp01(curTime / workTime);
}

void FarmAIInfo::InWork(FarmAnimalInfo* animalInfo, bool working) {
    curAnimalInfo = animalInfo;
    inWork = working;
    if (!working) curTime = 0;
}

bool FarmAIInfo::CanRewardDiamond() {
    return std::exchange(canGetDiamond, false);
}
