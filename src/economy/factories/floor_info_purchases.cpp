// What a floor costs, and everything that building, unlocking, levelling and prestige set off.
#include <algorithm>
#include <cmath>

#include "economy/cards/manager_card_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/executives/ceo_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/factories/floor_info.h"
#include "economy/reborn_mgr.h"
#include "economy/tables/ref_mission.h"
#include "economy/worlds/world_mgr.h"
#include "framework/cloud/cloud_save_mgr.h"
#include "framework/config/json_mgr.h"
#include "framework/core/send.h"
#include "framework/settings/settings_mgr.h"
#include "framework/time/time_mgr.h"
#include "services/ads/zt_ad_mgr.h"
#include "services/device/rate_mgr.h"

namespace {

// Splits a factory's ten floors into 1 to 5 and 6 to 10. The upgrade price skill, the skin offer,
// the longer stepped build time and the egg match chances all turn on it.
constexpr int firstUpperPosition = 6;
constexpr std::array tunedCostPositions{3, 8};  // their unlock price follows `floor_unlock_cost_mul`

// Build times from step 1 on, in minutes.
constexpr float steppedFirstFloorTime = 5;
constexpr float steppedUpperFloorTime = 30;
constexpr float secondsPerMinute = 60;
constexpr int skipDiamondsPerMinute = 5;

constexpr int prestigeDiamondCost = 10;
constexpr int cloudSaveLevels = 5;
constexpr int lastTrackedFloor = 100;
constexpr int maxEggMatchChances = 3;

}  // namespace

// Two floors are free: floor 1 at step 0 in any case, and, off the new map, the first floor of a
// world's start factory unless freeFirst is false. With getBaseCost the reborn factor is left out,
// but floor_unlock_cost_mul still applies.
double FloorInfo::GetUnlockCost(bool getBaseCost, bool freeFirst) const {
    const int step = factoryInfo->FactoryStep();
    if (FloorID() <= 1 && step == 0) return 0;
    if (freeFirst && Position() == 1 && !WorldMgr::newMap) {
        const RefWorld* world = RefWorld::cacheMap.Find(worldID);
        if (world && world->StartFactory == refFloor->Factory) return 0;
    }

    // The price is worked out from this row and the one before it. The new map looks that row up
    // by NumFloor, and floor 1 has none, so null is passed.
    const int previousID = (WorldMgr::newMap ? refFloor->NumFloor : FloorID()) - 1;
    const RefFloor* previous = FloorID() > 1 ? RefFloor::cacheMap.Find(previousID) : nullptr;
    double cost = FactoryMgr::GetFloorUnlockCost(refFloor, previous, step);
    if (!getBaseCost && RebornMgr::IsEnable()) cost *= RebornMgr::Instance().GetTargetFloorProfit(FloorID());
    if (std::ranges::count(tunedCostPositions, Position()) > 0)
        cost *= JsonMgr::Instance().jsonInfo.floor_unlock_cost_mul;
    return cost;
}

// Grows in proportion to the level: a base of 100 at level 5 is 500, a skill of -0.2 and a card
// factor of 0.9 bring it to 360, and one prestige makes it 1440. The floor at 0 keeps large
// discounts from turning the price into a payout.
double FloorInfo::GetUpgradeCost() const {
    double cost = FactoryMgr::GetFloorUpgradeCost(refFloor, factoryInfo->FactoryStep()) * Lv();
    if (RebornMgr::IsEnable()) cost *= RebornMgr::Instance().GetTargetFloorProfit(FloorID());
    const CEOSkillType skill =
        Position() < firstUpperPosition ? CEOSkillType::UpgradePrice1 : CEOSkillType::UpgradePrice2;
    cost = cost * (1 + CEOMgr::Instance().GetTypeAddition(skill)) * mgrCostMul;
    return std::max(cost, 0.0) * curPrestigeProfit;
}

bool FloorInfo::CanUnlock() const {
    return Lv() <= 0 && GetUnlockCost() <= CurrencyMgr::Instance().Gold();
}

bool FloorInfo::CanUpgrade() const {
    return Lv() > 0 && GetUpgradeCost() <= CurrencyMgr::Instance().Gold();
}

bool FloorInfo::IsMax() const {
    return Lv() >= FactoryInfo::maxFloorLv;
}

// A floor with a build time passes through here twice: the first call pays and starts the timer,
// the second unlocks it. The second must be free, or the unlock price is taken again. It does not
// look at whether the time is up, so the caller must.
void FloorInfo::Upgrade(bool isFree, bool skipTime, bool adSelectCard) {
    adUnlock = adSelectCard;
    // Paid before the level changes, because both the choice of price and the upgrade price depend
    // on Lv.
    if (!isFree) CurrencyMgr::Instance().AddCoin(-(Lv() > 0 ? GetUpgradeCost() : GetUnlockCost()));

    const bool needsBuilding = Lv() <= 0 && unlockTime > 0 && !skipTime;
    // A floor with FloorReset set skips the timer and opens at once.
    const bool reUnlock = needsBuilding && FloorReset();
    if (needsBuilding && !reUnlock) {
        if (StartUnlockTime() == 0) {
            StartBuildTimer();
            return;
        }
        SetStartUnlockTime(0);
    }

    SetLv(std::max(Lv(), 0) + 1);
    // Comes before the unlock handling so that listeners and the income check see level 1 values.
    RefreshData();
    if (Lv() == 1) OnUnlocked(reUnlock);
    if (Lv() % cloudSaveLevels == 0) CloudSaveMgr::Instance().SaveToCloud(false);
    AskForRating();
    RebornMgr::Instance().CheckCanReborn(FloorID(), Lv());
}

// The manager card is handed out when building starts, not when it ends; OnUnlocked skips it in
// that case.
void FloorInfo::StartBuildTimer() {
    SetStartUnlockTime(TimeMgr::GetTimeStamp(true));
    GetMgrCard(false);
    if (Position() == firstUpperPosition) FactoryMgr::Instance().ShowConveyorSkin();
}

void FloorInfo::OnUnlocked(bool reUnlock) {
    const int totalStep = factoryInfo->GetTotalStep();
    // The three factories are reused at each step, so missions and tracking need a running number:
    // with stepFactory 3, factory 2 at total step 1 is number 5.
    const int factoryNo = refFloor->Factory + totalStep * FactoryMgr::stepFactory;
    const int floorNo = FloorID() + totalStep * FactoryMgr::stepMul;

    // A floor flagged FloorReset does not count as a new factory again; the floor missions below
    // are sent either way.
    if (Position() == 1 && !FloorReset()) {
        Send::SendMsg(SendType::MissionValueAdd, MissionType::UnlockFactory, static_cast<double>(factoryNo), factoryNo);
        ZTAdMgr::TrackEvent(Format("FactoryUnlock:{0:0000}", factoryNo));
    }
    Send::SendMsg(SendType::MissionValueAdd, MissionType::ReachFloorAny, static_cast<double>(floorNo), 0);
    Send::SendMsg(SendType::MissionValueAdd, MissionType::ReachFloor, static_cast<double>(Position()), factoryNo);
    if (factoryInfo->IsCurFactor()) Send::SendMsg(SendType::FloorUnlock);
    if (!FloorReset() && floorNo <= lastTrackedFloor) {
        ZTAdMgr::TrackEvent(Format("FloorUnlock:{0:0000}", floorNo));
        ZTAdMgr::Instance().SendRewardADCount(floorNo);
    }
    SettingsMgr::Vibrate(HapticType::MediumImpact);
    CloudSaveMgr::Instance().SaveToCloud(false);
    FactoryMgr::Instance().AddUnlockCount();

    // A floor that had to be built got its card when the building began.
    if (unlockTime <= 0 || reUnlock) GetMgrCard(true);
    if (RebornMgr::IsEnable()) CurrencyMgr::Instance().AddDiamond(unlockReward);
    if (ManagerCardMgr::IsEnable()) FactoryMgr::Instance().ReSortMgrCard();
    SendEggMatchChances(factoryNo);
}

void FloorInfo::SendEggMatchChances(int factoryNo) const {
    // The very first factory eases the player in: nothing for its lower half, then one, two and three chances.
    const int chances =
        factoryNo > 1 ? maxEggMatchChances : std::min(Position() - firstUpperPosition + 1, maxEggMatchChances);
    // Positions 1 to 5 of the first factory come out at 0 or less and send nothing; 6, 7 and 8
    // give 1, 2 and 3, and the cap holds from there.
    if (chances > 0) Send::SendMsg(SendType::AddEggMatchChance, chances);
}

// Asks only at the very start: first factory, no steps, no prestige, and the second floor still
// locked.
void FloorInfo::AskForRating() const {
    if (PrestigeLv() != 0 || factoryInfo->factoryID != 1 || factoryInfo->GetTotalStep() != 0) return;
    const FloorInfo* second = factoryInfo->GetFloorInfo(2);
    if (second && second->Lv() <= 0) RateMgr::Instance().ShowRateWindow(FloorID(), Lv());
}

void FloorInfo::GetMgrCard(bool delayShow) {
    ManagerCardMgr& cards = ManagerCardMgr::Instance();
    if (JsonMgr::Instance().jsonInfo.manager_card_enable && ManagerCardMgr::CanGetCardFloor(FloorID()) &&
        cards.CanGetCard(false)) {
        cards.GetFloorCard(FloorID(), delayShow);
    }
}

// From step 1 on, the fixed times replace the table for positions 1 and 6 only. The skill then
// scales the result: 30 minutes with -0.2 is 24. At 0 or less, Upgrade unlocks without a timer.
float FloorInfo::GetUnlockTime() const {
    float minutes = refFloor->UnlockTime;
    if (factoryInfo->FactoryStep() > 0) {
        if (Position() == 1) minutes = steppedFirstFloorTime;
        if (Position() == firstUpperPosition) minutes = steppedUpperFloorTime;
    }
    const CEOSkillType skill = Position() == 1 ? CEOSkillType::FactorTime : CEOSkillType::FloorTime;
    return minutes * (1 + CEOMgr::Instance().GetTypeAddition(skill));
}

float FloorInfo::GetUnlockTimeProgress() const {
    if (StartUnlockTime() <= 0) return 0;
    // Nothing to build counts as finished, and this also keeps the division below away from zero.
    if (unlockTime <= 0) return 1;
    const auto elapsed = static_cast<float>(TimeMgr::GetTimeStamp(true) - StartUnlockTime());
    // 75 seconds into a 5 minute build is 75 / 300 = 0.25. The clamp covers a clock that has moved
    // back behind the start.
    return std::clamp(elapsed / (unlockTime * secondsPerMinute), 0.f, 1.f);
}

// Every started minute is charged: 30 minutes at progress 0.25 leaves 22.5, which becomes 22 + 1 =
// 23 minutes and 115 diamonds. The least it can be is 5.
double FloorInfo::GetSkipCost() const {
    const int minutesLeft = static_cast<int>(unlockTime * (1 - GetUnlockTimeProgress()));
    return (minutesLeft + 1) * skipDiamondsPerMinute;
}

bool FloorInfo::CanSkipUnlockTime() const {
    return CurrencyMgr::Instance().Diamond() >= GetSkipCost();
}

// The first floor of a factory opens straight away. Others have their start moved back so that
// progress reads 1, and then wait for a free Upgrade. The diamond balance is not checked here;
// CanSkipUnlockTime does that.
void FloorInfo::SkipUnlockTime(bool isAD) {
    if (StartUnlockTime() <= 0) return;
    if (!isAD) CurrencyMgr::Instance().AddDiamond(-GetSkipCost());
    if (Position() == 1) {
        Upgrade(true);
        return;
    }
    // Rounded up, or a build time with a fraction of a second would still be running after it was skipped.
    const auto duration = static_cast<int64_t>(std::ceil(unlockTime * secondsPerMinute));
    SetStartUnlockTime(TimeMgr::GetTimeStamp(true) - duration);
    SendFloorUpgrade();
}

void FloorInfo::UpdateBuildTimer() {
    if (StartUnlockTime() <= 0) return;
    // Production is idle while the floor is locked, so its clock serves to space out the checks.
    // It is back at 0 before an unlock, so the first product takes its full time.
    curTime += Clock::Delta();
    if (curTime < refreshTime) return;
    curTime = 0;
    if (GetUnlockTimeProgress() < 1) return;
    // Only the first floor opens by itself, free because it was paid for when building began. A
    // finished floor higher up repeats its message each second while its factory is the current
    // one, until it is unlocked.
    if (Position() == 1) {
        Upgrade(true);
    } else if (factoryInfo->IsCurFactor()) {
        SendFloorUpgrade();
    }
}

bool FloorInfo::CanShowPrestige() const {
    return JsonMgr::Instance().jsonInfo.floor_prestige_enable;
}

bool FloorInfo::IsPrestigeMax() const {
    // With prestige_limit on, the floor at position 3 stops at 3 prestiges; otherwise the limit is
    // 10 for all.
    return PrestigeLv() >= (JsonMgr::Instance().jsonInfo.prestige_limit ? Position() : maxPrestigeLv);
}

int FloorInfo::GetPresitgeDiamondCost() const {
    return prestigeDiamondCost;
}

// The level drops to 1, not 0, so the floor stays open and the unlock rewards are not given again.
// Products on the conveyor are lost unpaid but stay in the list for reuse. Nothing is charged and
// the limit is not tested here.
void FloorInfo::PrestigeUpgrade() {
    SetPrestigeLv(PrestigeLv() + 1);
    SetLv(1);
    for (const auto& product : productList) product->Reset();
    RefreshData();
    Send::SendMsg(SendType::FloorPrestigeUpgrade, refFloor->Factory, FloorID());

    const int floorNo = FloorID() + factoryInfo->FactoryStep() * FactoryMgr::stepMul;
    if (floorNo <= lastTrackedFloor) {
        ZTAdMgr::TrackEvent(Format("PrestigeUp:{0:0000}_{1:000}", floorNo, PrestigeLv()));
    }
}
