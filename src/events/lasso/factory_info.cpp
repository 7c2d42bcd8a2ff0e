/*
 * Keeps the board's slots and the stock of lassos, and works out what cows are worth. Using the
 * last lasso stamps the time of the refill; m_Update then checks about once a second and fills the
 * stock when that time is reached. A stamp of 0 means that no wait is running.
 */
#include "events/lasso/factory_info.h"

#include <algorithm>
#include <cmath>

#include "events/lasso/cowboy_mgr.h"
#include "framework/core/send.h"
#include "framework/time/time_mgr.h"

namespace Cowboy {

namespace {
constexpr int maxRefreshNooseTime = 300;  // seconds
constexpr float refreshTime = 1;
constexpr double firstGain = 10;  // doubles with each level
constexpr int adLv = 2;           // how far below the best level the advertisement's cow is
constexpr int maxIcons = 20;
}  // namespace

FactoryInfo::FactoryInfo(int id)
    : EventBoard(CowboyMgr::Instance(), id),
      m_nooseCount(GetSaveKey("CB_NOOSE_COUNT"), CowboyMgr::maxNooseCount),
      m_refreshNooseTime(GetSaveKey("CB_REFRESH_NOOSE_TIME"), 0) {
    // Slots are built in place and refer back to this board. Map nodes do not move, so pointers
    // from GetFloorInfo stay good.
    for (int slot = 1; slot <= CowboyMgr::maxFloorCount; ++slot) floorDic.try_emplace(slot, *this, slot);
}

void FactoryInfo::m_Update() {
    if (NooseCount() > 0 || m_refreshNooseTime.Value() <= 0) return;
    curTime += Clock::Delta();
    if (curTime < refreshTime) return;
    curTime = 0;
    if (GetUnlockTimeProgress() >= 1) ResetNoose();
}

void FactoryInfo::Reset() {
    EventBoard::Reset();
    m_nooseCount.SetValue(CowboyMgr::maxNooseCount);
    for (auto& [id, slot] : floorDic) slot.Reset();
}

void FactoryInfo::UseNoose() {
    m_nooseCount.SetValue(NooseCount() - 1);
    // The wait starts only with the last lasso. The stamp is set before the message, so listeners
    // already see the new wait.
    if (NooseCount() <= 0) m_refreshNooseTime.SetValue(TimeMgr::GetTimeStamp(true) + maxRefreshNooseTime);
    Send::SendMsg(SendType::CBNooseChange);
    CowboyMgr::Instance().PassGuide(GuideType::UseNoose);
}

void FactoryInfo::ResetNoose() {
    m_nooseCount.SetValue(CowboyMgr::maxNooseCount);
    m_refreshNooseTime.SetValue(0);
    Send::SendMsg(SendType::CBNooseChange);
}

float FactoryInfo::GetUnlockTimeProgress() const {
    if (m_refreshNooseTime.Value() <= 0) return 0;
    const auto left = static_cast<float>(m_refreshNooseTime.Value() - TimeMgr::GetTimeStamp(true));
    // With 75 seconds left this gives 0.75, from which GetRefreshNooseTime gets back 75. A time
    // already past is held at 1.
    return Clamp01(1 - left / maxRefreshNooseTime);
}

double FactoryInfo::GetRefreshNooseTime() const {
    return RoundToEven(maxRefreshNooseTime * (1 - GetUnlockTimeProgress()));
}

FloorInfo* FactoryInfo::GetFloorInfo(int id) {
    return floorDic.contains(id) ? &floorDic.at(id) : nullptr;
}

bool FactoryInfo::CanAddAnimal() const {
    return std::ranges::any_of(floorDic, [](const auto& slot) { return slot.second.IsIdle(); });
}

void FactoryInfo::AddAnimal(int id) {
    // The map is sorted by slot number, so the lowest free slot is taken. On a full board the cow
    // is dropped without a message.
    const auto idle = std::ranges::find_if(floorDic, [](const auto& slot) { return slot.second.IsIdle(); });
    if (idle != floorDic.end()) idle->second.SetAnimal(id, false);
    if (event.GuideID() == static_cast<int>(GuideType::MergeAnimal)) event.CheckGuide();
}

void FactoryInfo::CheckNewAnimal(int lv) {
    RecordLevel(lv, GetLvGain(lv));
    CowboyMgr::Instance().PassGuide(GuideType::MergeAnimal);
}

double FactoryInfo::GetLvGain(int lv) {
    // Level 1 gives 10, level 2 gives 20 and level 5 gives 160.
    return std::ldexp(firstGain, lv - 1);
}

int FactoryInfo::GetLvIcons(int lv) {
    // Two icons for each level, up to the limit of 20 at level 10.
    return std::clamp(2 * lv, 1, maxIcons);
}

int FactoryInfo::GetAnimalLv(bool isAD) const {
    // A best level of 5 gives 3; from a best level of 3 down it is 1.
    return isAD ? std::max(AnimalLv() - adLv, 1) : 1;
}

}  // namespace Cowboy
