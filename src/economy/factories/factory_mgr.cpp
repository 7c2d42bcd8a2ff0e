// The factories as a whole. The timed bonuses and the skin offer are in factory_mgr_timers.cpp, and the conversion of
// old saves in factory_mgr_conversion.cpp.
#include "economy/factories/factory_mgr.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "economy/reborn_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "economy/worlds/world_mgr.h"
#include "engine/core/backwards.h"
#include "framework/config/json_mgr.h"
#include "framework/core/send.h"
#include "framework/ui/game_clear_window.h"
#include "framework/ui/window_mgr.h"
#include "services/ads/zt_ad_mgr.h"

namespace {

constexpr float secondsPerMinute = 60;
constexpr double unlockCostMul = 2;
constexpr double levelCostMul = 4;
/// Stands in for the floor below when a stepped-up factory's first floor has none.
constexpr float steppedGrindRate = FactoryMgr::newBalanceMul * 10;

/// Prices grow tenfold with every floor, and on the new map by a whole step's floors with every step.
double PriceScale(int floorID, int step) {
    // Floor 3 at step 0 gives 10^3; on the new map step 1 adds 30 to the exponent and gives 10^33.
    return std::pow(10.0, floorID + (WorldMgr::newMap ? step * FactoryMgr::stepMul : 0));
}

}  // namespace

void FactoryMgr::Init() {
    version_restore.SetKey(VERSION_1_4_8, false);
    m_nextWorldTip.SetKey(NEXT_WORLD_TIP_KEY, false);
    m_canUnlockSkinID.SetKey(CAN_UNLOCK_SKIN_KEY, 0, SaveRule::Count(maxSkinCount));
    for (int index = 1; index <= maxSkinCount; ++index) skinInfoList.emplace_back(index);

    // The order matters: InitData settles the current factory, InitDic builds the factories and
    // floors, and the two refreshes then work on them.
    InitData();
    InitDic();
    RefreshProfit();
    RefreshMgrCard();
    if (!version_restore.Value()) {
        // The mark is set before the conversion starts, so a later Init does not convert the same
        // save twice.
        version_restore.SetValue(true);
        RestoreNewVersion();
    }
    // Connected last, so that messages sent during the set-up do not reach this manager's handlers
    // while its factories are incomplete.
    InitMsg();
}

void FactoryMgr::InitData() {
    m_worldLv.SetKey(WORLD_LV_KEY, 0, SaveRule::Count(SaveRule::anyCount, true));
    m_curFactoryID.SetKey(CUR_FACTORY_ID_KEY, 1, SaveRule::Cloud());
    // The saved factory may belong to another world than the current one; the player then starts
    // at this world's first factory.
    if (!WorldMgr::IsThisWorld(CurFactoryID())) SetCurFactoryID(WorldMgr::refWorld->StartFactory);
}

void FactoryMgr::InitDic() {
    ZTAdMgr& ads = ZTAdMgr::Instance();
    for (const auto& [floorID, row] : RefFloor::cacheMap) {
        if (!factoryDic.contains(row.Factory)) factoryDic.Set(row.Factory, std::make_unique<FactoryInfo>(row.Factory));
        FactoryInfo& factory = *factoryDic.at(row.Factory);
        factory.InitFloor(row);
        // Raises the ad manager's last floor to the highest floor that is open in the save, and
        // never lowers it.
        if (factory.GetFloorInfo(floorID)->Lv() > 0 && floorID > ads.ADLastFloor()) ads.SetADLastFloor(floorID);
    }
    CheckSecondIncome();
    CheckUnlockFloorCount();
}

void FactoryMgr::InitMsg() {
    Listen<SendType::OfflineTimeGain>(&FactoryMgr::OfflineTimeGain);
    Listen<SendType::CEOUpgrade>(&FactoryMgr::RefreshData);
    Listen<SendType::OpenAutoCollect>(&FactoryMgr::OpenAutoCollect);
    Listen<SendType::OpenBoost>(&FactoryMgr::OpenBoost);
    Listen<SendType::ResearchRefresh>(&FactoryMgr::RefreshProfit);
    Listen<SendType::AchievementProfitChange>(&FactoryMgr::RefreshProfit);
    // RefreshMgrCard answers this message, so nothing that it calls may send it, or the two would
    // keep setting each other off.
    Listen<SendType::MgrCardAssignChange>(&FactoryMgr::RefreshMgrCard);
    Listen<SendType::MgrCardUpgrade>(&FactoryMgr::RefreshMgrCard);
    Listen<SendType::RebornMsg>(&FactoryMgr::RefreshProfit);
    Listen<SendType::WorldChange>(&FactoryMgr::WorldChange);
}

void FactoryMgr::ClearMsg() {
    StopListening();
}

// Factories and floors are kept and told to reset themselves, so pointers to them stay valid.
void FactoryMgr::ResetAll() {
    // A restored save carries no mark of its format, so it is never converted: that would overwrite a current one.
    InitData();
    for (const auto& [id, factory] : factoryDic) factory->ResetAll();
    RefreshProfit();
    RefreshMgrCard();
    CheckUnlockFloorCount();
}

void FactoryMgr::Reborn() {
    for (const auto& [id, factory] : factoryDic) factory->Reborn();
    SetCurFactoryID(WorldMgr::refWorld->StartFactory);
    CheckUnlockFloorCount();
}

void FactoryMgr::SaveData() {
    for (const auto& [id, factory] : factoryDic) factory->SaveData();
}

void FactoryMgr::m_Update() {
    const bool everyWorld = JsonMgr::Instance().jsonInfo.new_balance;
    for (const auto& [id, factory] : factoryDic) {
        // The timers run after the factories, so a change that UpdateBoost makes to boostOpen
        // affects speed from the next frame.
        if (everyWorld || WorldMgr::IsThisWorld(id)) factory->m_Update(boostOpen ? boostMul : 1);
    }
    UpdateAutoCollect();
    UpdateBoost();
    UpdateSkinOffer();
}

void FactoryMgr::WorldChange() {
    SetCurFactoryID(WorldMgr::Instance().GetUnlockFactory());
    // Takes the cards off the floors of every world, not just the one being left.
    ResetMgrCard();
    RefreshProfit();  // research and reborn count by the world that the player is in
}

void FactoryMgr::SetCurFactoryID(int value) {
    m_curFactoryID.SetValue(value);
    Send::SendMsg<SendType::FactoryChange>();
}

FactoryInfo* FactoryMgr::GetInfo(int factoryID) const {
    const auto* found = factoryDic.Find(factoryID);
    return found ? found->get() : nullptr;
}

FloorInfo* FactoryMgr::GetFloorInfo(int floorID) const {
    const RefFloor* row = RefFloor::cacheMap.Find(floorID);
    const FactoryInfo* factory = row ? GetInfo(row->Factory) : nullptr;
    return factory ? factory->GetFloorInfo(floorID) : nullptr;
}

int FactoryMgr::GetNextID(int curFactoryID, bool right) const {
    const int next = curFactoryID + (right ? 1 : -1);
    if (!GetInfo(next) || !WorldMgr::IsThisWorld(next)) return 0;
    if (!right) return next;
    const FactoryInfo* from = GetInfo(curFactoryID);
    // Going left needs only a factory of the same world, but going right also needs the current
    // factory to be open.
    return from && from->IsUnlock() ? next : 0;
}

int FactoryMgr::GetWorldID(int factoryID) const {
    int worldID = 0;
    for (const auto& [id, row] : RefWorld::cacheMap) {
        worldID = id;
        // Takes the first world that ends at or after the factory, so the rows must be in rising
        // order. With worlds ending at 5 and 10, factory 7 is in the second; a factory past the
        // last end gets the last world, and an empty table gives 0.
        if (row.EndFactory >= factoryID) break;
    }
    return worldID;
}

int FactoryMgr::GetProductTypeCount(AnimalType type) const {
    int count = 0;
    for (const auto& [id, factory] : factoryDic) count += factory->GetProductTypeCount(type);
    return count;
}

bool FactoryMgr::IsUnlockCount(int floorID) const {
    const FloorInfo* floor = GetFloorInfo(floorID);
    // Once a factory has been stepped up, its floors count as unlocked even at level 0.
    // CheckUnlockFloorCount goes by the level alone.
    return floor && (floor->Lv() > 0 || floor->factoryInfo->FactoryStep() > 0);
}

void FactoryMgr::CheckUnlockFloorCount() {
    curUnlockFloorCount = 0;
    for (const auto& [factoryID, factory] : factoryDic) {
        for (const auto& [floorID, floor] : factory->floorDic) {
            if (floor->Lv() > 0) ++curUnlockFloorCount;
        }
    }
}

void FactoryMgr::UnlockAll() {
    for (const auto& [id, factory] : factoryDic) factory->UnlockAll();
    Send::SendMsg<SendType::RefreshNewWorld>();
}

void FactoryMgr::CheckSecondIncome() {
    secondIncome = 0;
    for (const auto& [id, factory] : factoryDic) {
        factory->CheckSecondIncome();
        // A factory in a locked world adds the income it had before, since its own check returns
        // early.
        secondIncome += factory->secondIncome;
    }
}

void FactoryMgr::RefreshData() {
    for (const auto& [id, factory] : factoryDic) factory->RefreshData();
}

void FactoryMgr::RefreshProfit() {
    // Research gives minutes and the timers hold seconds, so a profit of 2 becomes 120.
    extraAutoTime = secondsPerMinute * UpgradeMgr::Instance().GetProfit(ProfitType::AutoCollectTime);
    extraBoostTime = secondsPerMinute * UpgradeMgr::Instance().GetProfit(ProfitType::BoostTime);
    for (const auto& [id, factory] : factoryDic) factory->RefreshProfit();
}

void FactoryMgr::TotalCollect() {
    for (const auto& [id, factory] : factoryDic) {
        if (WorldMgr::IsThisWorld(id)) factory->CollectCoin();
    }
    // CollectCoin is silent, so one message for the factory on screen covers them all. Factories
    // of other worlds keep their coins.
    Send::SendMsg<SendType::FactoryCoinChange>(CurFactoryID());
}

void FactoryMgr::OfflineTimeGain(int64_t offTime) {
    for (const auto& [id, factory] : factoryDic) factory->OffTimeGain(offTime);
}

void FactoryMgr::RefreshMgrCard() {
    for (const auto& [id, factory] : factoryDic) factory->RefreshMgrCard();
}

void FactoryMgr::ResetMgrCard() {
    for (const auto& [id, factory] : factoryDic) factory->ResetMgrCard();
}

void FactoryMgr::ReSortMgrCard() {
    std::vector<FloorInfo*> managed;
    for (const auto& [factoryID, factory] : factoryDic) {
        if (!WorldMgr::IsThisWorld(factoryID)) continue;
        for (const auto& [floorID, floor] : factory->floorDic) {
            // Floors above the first locked one are not searched for cards.
            if (floor->Lv() <= 0) break;
            if (floor->MgrCardID() != 0) managed.push_back(floor.get());
        }
    }
    // From the top down, so that each card finds the floor above it empty.
    for (FloorInfo* floor : engine::Backwards(managed)) {
        // Floor numbers run on through the factories, so a card on a factory's top floor moves to
        // the first floor of the next.
        FloorInfo* above = GetFloorInfo(floor->FloorID() + 1);
        if (!above) continue;
        // Read before the floor is cleared, because clearing sets its card to 0.
        const int card = floor->MgrCardID();
        floor->AssignMgrCard(0, false);
        above->AssignMgrCard(card, false);
    }
    Send::SendMsg<SendType::MgrCardAssignChange>();
    Send::SendMsg<SendType::MgrCardCountChange>();
}

float FactoryMgr::GetGrindRate(const RefFloor* row) {
    if (!row) return 0;
    return static_cast<float>(row->GrindRate) * (JsonMgr::Instance().jsonInfo.new_balance ? newBalanceMul : 1);
}

double FactoryMgr::GetFloorUnlockCost(const RefFloor* row, const RefFloor* preFloor, int step) {
    if (!row) return 0;
    float grindRate = GetGrindRate(preFloor);
    // Floor 1 has no floor below, so at step 0 it costs 2 * 10^2 * (0 + 1) = 200. At step 1 the
    // rate becomes 30, and on the new map the cost is 2 * 10^32 * 31.
    if (step != 0 && grindRate == 0) grindRate = steppedGrindRate;
    return unlockCostMul * PriceScale(row->FloorID + 1, step) * (grindRate + 1);
}

double FactoryMgr::GetFloorUpgradeCost(const RefFloor* row, int step) {
    // Floor 2 at step 0 with a grind rate of 5 costs 10^2 * 4 * 5 = 2000 for each level; the level
    // itself plays no part.
    return row ? PriceScale(row->FloorID, step) * levelCostMul * GetGrindRate(row) : 0;
}

// Level 7 gives look 2, which began at 5 and ends at 10. Level 0 gives look 0 with 0 and 1, and
// from level 25 on both limits are 25.
int FactoryMgr::GetStepLv(int lv, int& preLv, int& nextLv) {
    const int look = GetStepLv(lv);
    preLv = look > 0 ? floorStepList[look - 1] : 0;
    nextLv = look < std::ssize(floorStepList) ? floorStepList[look] : floorStepList.back();
    return look;
}

int FactoryMgr::GetStepLv(int lv) {
    // Counts the thresholds that are not above the level, so reaching 5 exactly already earns its
    // look. The list must stay in rising order.
    return static_cast<int>(std::ranges::upper_bound(floorStepList, lv) - floorStepList.begin());
}

void FactoryMgr::SetWorldLv(int value) {
    m_worldLv.SetValue(value);
    Send::SendMsg<SendType::WorldLvChange>();
}

void FactoryMgr::SetNextWorldTip(bool value) {
    m_nextWorldTip.SetValue(value);
    Send::SendMsg<SendType::NextWorldTip>();
}

void FactoryMgr::CheckAllComplete() {
    const auto complete = [](const auto& entry) { return entry.second->IsStepMax() && entry.second->IsFinished(); };
    // The test for an empty map is needed because all_of holds for no entries, which would clear a
    // game without factories.
    if (factoryDic.empty() || !std::ranges::all_of(factoryDic, complete)) return;
    WorldLvUp();
    WindowMgr::OpenWindow<GameClearWindow>();
}

void FactoryMgr::WorldLvUp() {
    // The total step goes on without a gap: step 7 before the first clear counts 7, and step 0
    // after it counts 0 + 1 * 8 = 8.
    SetWorldLv(WorldLv() + 1);
    for (const auto& [id, factory] : factoryDic) {
        factory->SetFactoryStep(0);
        factory->SetConveyorSkinID(0);
    }
    WorldMgr::Instance().Reborn();
    // Sent after the steps are back at 0, since RefreshProfit answers this message and must work
    // from the new steps.
    RebornMgr::Instance().SendRebornMsg();
}
