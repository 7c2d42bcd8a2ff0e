/*
 * Runs one factory: its floors, its uncollected coins, its step and its conveyor skin. Coins pile
 * up in memory through AddCoin and are written by SetCoin, which SaveData, CollectCoin and Reborn
 * call. CheckSecondIncome works out the income rate that OffTimeGain later pays by. The searches
 * for open and locked floors stop at the first locked one, so they need floorDic to run from the
 * lowest floor up.
 */
#include "economy/factories/factory_info.h"

#include <algorithm>

#include "economy/currency_mgr.h"
#include "economy/factories/factory_mgr.h"
#include "economy/offline_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "economy/worlds/world_mgr.h"
#include "framework/core/send.h"
#include "framework/flow/battle_mgr.h"

namespace {

constexpr int modelsPerFactory = 3;  // the steps cycle through them
constexpr SaveRule stepRule = SaveRule::Count(FactoryMgr::maxFactoryUpgradeStep, true);

}  // namespace

FactoryInfo::FactoryInfo(int id)
    : factoryID(id),
      refMap(RefMap::GetRef(id)),
      m_coin(Format(FACTORY_COIN_KEY, id), "0", SaveRule::Amount()),
      m_factoryStep(Format(FACTORY_STEP_KEY, id), 0, stepRule),
      m_conveyorSkinID(Format(FACTORY_CONVEYOR_SKIN_ID, id), 0, SaveRule::Count(FactoryMgr::maxSkinCount)) {
    SetFactoryStep(FactoryStep());  // a step beyond the last is written back as the last
}

void FactoryInfo::InitFloor(const RefFloor& row) {
    if (!floorDic.contains(row.FloorID)) floorDic.Set(row.FloorID, std::make_unique<FloorInfo>(*this, row));
}

void FactoryInfo::ResetAll() {
    // ReadStep goes to the save through a new ZTInt, so the step does not come from the value that
    // m_factoryStep holds in memory.
    SetFactoryStep(ReadStep(factoryID));
    // If the world is locked again, nothing recomputes these.
    secondIncome = 0;
    unlockCount = 0;
    for (const auto& [id, floor] : floorDic) floor->ResetAll();
}

void FactoryInfo::Reborn() {
    SetCoin(0);
    for (const auto& [id, floor] : floorDic) floor->Reborn();
    Send::SendMsg(SendType::MgrCardAssignChange);
}

void FactoryInfo::SaveData() {
    // Setting the coins to themselves looks idle, but it rounds and writes the amount that AddCoin
    // has only held in memory.
    SetCoin(Coin());
}

void FactoryInfo::m_Update(float speedMul) {
    for (const auto& [id, floor] : floorDic) floor->m_Update(speedMul);
}

FloorInfo* FactoryInfo::GetFloorInfo(int floorID) const {
    const auto* found = floorDic.Find(floorID);
    return found ? found->get() : nullptr;
}

FloorInfo* FactoryInfo::GetFirstFloor() const {
    return floorDic.empty() ? nullptr : floorDic.front().second.get();
}

// With floor levels 3, 1, 0, 0 this gives the second floor for true and the third for false. When
// every floor is open, false gives null, which IsFinished reads as done.
FloorInfo* FactoryInfo::GetLastFloor(bool isUnlock) const {
    FloorInfo* lastOpen = nullptr;
    for (const auto& [id, floor] : floorDic) {
        if (floor->Lv() <= 0) return isUnlock ? lastOpen : floor.get();
        lastOpen = floor.get();
    }
    return isUnlock ? lastOpen : nullptr;
}

FloorInfo* FactoryInfo::GetCenterTimeLockFloor() const {
    for (const auto& [id, floor] : floorDic) {
        if (floor->Position() > 1 && floor->refFloor->UnlockTime > 0) return floor.get();
    }
    return nullptr;
}

int FactoryInfo::CountOpenFloors() const {
    const FloorInfo* top = GetLastFloor(true);
    // Positions count from 1, so the top open floor's position is also the number of open floors.
    return top ? top->Position() : 0;
}

int FactoryInfo::GetProductTypeCount(AnimalType type) const {
    return refMap && refMap->AnimalType == type ? CountOpenFloors() : 0;
}

int FactoryInfo::WrapProductID(int productID) const {
    const int count = refMap ? refMap->AnimalTypeCount : 0;
    if (count <= 0) return productID;
    // With 4 breeds, product 5 becomes 1 and product 8 becomes 4; a bare remainder would turn 8
    // into 0, which is outside the range.
    return productID % count == 0 ? count : productID % count;
}

int FactoryInfo::GetCanUpgradeCount() const {
    return static_cast<int>(std::ranges::count_if(floorDic, [](const auto& entry) {
        const FloorInfo& floor = *entry.second;
        return !floor.IsMax() && (floor.CanUnlock() || floor.CanUpgrade());
    }));
}

bool FactoryInfo::IsUnlock() const {
    const FloorInfo* first = GetFirstFloor();
    return first && first->Lv() > 0;
}

bool FactoryInfo::IsCurFactor() const {
    return factoryID == FactoryMgr::Instance().CurFactoryID();
}

bool FactoryInfo::IsFinished() const {
    return GetLastFloor(false) == nullptr;
}

std::string FactoryInfo::GetFactoryModelMap() const {
    if (!refMap) return "Factory_1_1";
    // The step picks the model in turn: factory 4 at step 4 gives 4 % 3 + 1 = 2, so "Factory_4_2".
    return WorldMgr::newMap ? Format("Factory_{0}_{1}", factoryID, FactoryStep() % modelsPerFactory + 1)
                            : refMap->MapName;
}

void FactoryInfo::AddCoin(double gain) {
    m_coin.Hold(Coin() + gain);
    // Only the factory on screen reports its gain; the others fill up silently.
    if (IsCurFactor() && BattleMgr::Instance().state == BattleState::Game)
        Send::SendMsg(SendType::FactoryCoinChange, factoryID);
}

void FactoryInfo::SetCoin(double value) {
    m_coin.SetValue(RoundToEven(value));
}

void FactoryInfo::CollectCoin() {
    // The coins must reach the balance before they are cleared. No message goes out here;
    // FactoryMgr::TotalCollect sends one for all.
    CurrencyMgr::Instance().AddCoin(Coin());
    SetCoin(0);
}

void FactoryInfo::OffTimeGain(int64_t offTime) {
    // IsUnlock is tested as well as the income, because CheckSecondIncome gives a factory with no
    // open floor the income of its first one.
    if (!IsUnlock() || offTime < 1 || secondIncome <= 0) return;
    const OfflineMgr& offline = OfflineMgr::Instance();
    AddCoin(offline.CountBoostReward(secondIncome, offTime) * offline.GetOffTimeRewardMul());
}

void FactoryInfo::CheckSecondIncome() {
    WorldMgr& worlds = WorldMgr::Instance();
    const WorldInfo* world = worlds.GetInfo(worlds.GetFactoryWorld(factoryID));
    // While the world is locked, the earlier income and count stay as they are.
    if (!world || !world->WorldUnlock()) return;

    secondIncome = 0;
    unlockCount = 0;
    for (const auto& [id, floor] : floorDic) {
        // A locked first floor counts too, so that gifts are worth something to a player with no open floor.
        if (floor->Lv() > 0 || floor->Position() == 1) secondIncome += floor->GetSecondIncome();
        if (floor->Lv() > 0) ++unlockCount;
    }
}

void FactoryInfo::RefreshData() {
    for (const auto& [id, floor] : floorDic) floor->RefreshData();
}

void FactoryInfo::RefreshProfit() {
    for (const auto& [id, floor] : floorDic) floor->RefreshProfit();
}

void FactoryInfo::RefreshMgrCard() {
    for (const auto& [id, floor] : floorDic) floor->RefreshMgrCard();
}

void FactoryInfo::ResetMgrCard() {
    for (const auto& [id, floor] : floorDic) floor->AssignMgrCard(0, false);
    // Sent once after all the floors, since FactoryMgr answers it by refreshing the cards of every
    // factory.
    Send::SendMsg(SendType::MgrCardAssignChange);
}

int FactoryInfo::ReadStep(int id) {
    return ZTInt(Format(FACTORY_STEP_KEY, id), 0, stepRule).Value();
}

int FactoryInfo::GetTotalStep() const {
    // Steps run from 0 to 7, so each game clear is worth 8: step 3 after two clears gives 3 + 2 *
    // 8 = 19.
    return FactoryStep() + FactoryMgr::Instance().WorldLv() * (FactoryMgr::maxFactoryUpgradeStep + 1);
}

bool FactoryInfo::IsStepMax() const {
    return FactoryStep() >= FactoryMgr::maxFactoryUpgradeStep;
}

double FactoryInfo::GetStepUpgradeCost() const {
    if (IsStepMax()) return 0;
    // The price is taken from the first floor of the current world's first factory, whichever
    // factory is stepped up, so within a world it depends on the step alone.
    const RefFloor* first = RefFloor::GetRef(RefFloor::FirstFloorID(WorldMgr::refWorld->StartFactory));
    return FactoryMgr::GetFloorUnlockCost(first, nullptr, FactoryStep() + 1);
}

bool FactoryInfo::CanStepUpgrade() const {
    // At the last step the cost is 0 and this holds for any balance that is not negative, so it
    // does not replace IsStepMax.
    return CurrencyMgr::Instance().Gold() >= GetStepUpgradeCost();
}

void FactoryInfo::StepUpgrade() {
    // The new step and the research reset come before the floors and profits are worked out again,
    // and the message goes last, so that its listeners find the finished state.
    SetFactoryStep(FactoryStep() + 1);
    UpgradeMgr::Instance().Reset(factoryID);
    for (const auto& [id, floor] : floorDic) floor->StepUpgrade();
    FactoryMgr::Instance().RefreshProfit();  // the other factories have lost the wiped research too
    SetConveyorSkinID(0);
    Send::SendMsg(SendType::FactoryStepUpgrade, factoryID);
}

void FactoryInfo::SetSkinID(int skinID) {
    SetConveyorSkinID(skinID);
    Send::SendMsg(SendType::ConveyorSkinChange);
}

void FactoryInfo::UnlockAll() {
    for (const auto& [id, floor] : floorDic) {
        if (floor->Lv() <= 0) floor->Upgrade(true, true);
    }
}

void FactoryInfo::MaxCurFactory() {
    // The inner loop ends only at IsMax, so Upgrade must raise the level on every call made with
    // these arguments.
    for (const auto& [id, floor] : floorDic) {
        while (!floor->IsMax()) floor->Upgrade(true, true);
    }
}
