/*
 * Owns the stock of each boost item and one timer for each boost type, and derives the total
 * income multiplier from the timers in use. Used items come back through AddTime to their timer,
 * which then calls GetTotalMul; a timer that runs out does the same. Listeners hear of the total
 * only when it changes.
 */
#include "economy/boosts/boost_mgr.h"

#include <algorithm>

#include "framework/core/send.h"

void BoostMgr::Init() {
    InitList();
    // The timers don't ask for a total while they are built. As totalMul is still 0 and a computed
    // total never is, this call always sends the first message.
    GetTotalMul();
}

void BoostMgr::InitList() {
    for (const auto& [index, row] : RefBoost::cacheMap) infoList.push_back(std::make_unique<BoostInfo>(row));
    for (const BoostType type : EnumValues<BoostType>()) timerList.push_back(std::make_unique<BoostTimer>(type));
}

void BoostMgr::m_Update() {
    for (const auto& timer : timerList) timer->m_Update();
}

void BoostMgr::QuitGame() {
    for (const auto& timer : timerList) timer->StampNow();
}

void BoostMgr::AddBoost(int index, bool use, bool /*showTip*/) {
    BoostInfo* boost = GetInfo(index);
    if (!boost) return;
    // The item enters the stock first, so that Use finds at least one to take.
    boost->Add();
    if (use) boost->Use(1);
}

void BoostMgr::AddTime(BoostType type, int64_t seconds) {
    if (BoostTimer* timer = GetTimer(type)) timer->AddTime(seconds);
}

BoostInfo* BoostMgr::GetInfo(int index) const {
    const auto found = std::ranges::find(infoList, index, &BoostInfo::index);
    return found == infoList.end() ? nullptr : found->get();
}

BoostTimer* BoostMgr::GetTimer(BoostType type) const {
    const auto found = std::ranges::find(timerList, type, &BoostTimer::type);
    return found == timerList.end() ? nullptr : found->get();
}

void BoostMgr::GetTotalMul() {
    float total = 0;
    for (const auto& timer : timerList) {
        // Multiples are added, not multiplied: 2 and 5 running together give 7. With none in use
        // the sum of 0 becomes the neutral 1 below.
        if (timer->inUse) total += timer->multiple;
    }
    if (total == 0) total = 1;
    if (total == totalMul) return;
    totalMul = total;
    Send::SendMsg<SendType::TotalBoostMulChange>();
}

OrderedMap<float, int64_t> BoostMgr::GetUseTimeDic() const {
    std::vector<const BoostTimer*> running;
    for (const auto& timer : timerList) {
        if (timer->GetChange() > 0) running.push_back(timer.get());
    }
    std::ranges::stable_sort(running, {}, &BoostTimer::GetChange);

    OrderedMap<float, int64_t> times;
    for (const BoostTimer* timer : running) times.Set(timer->multiple, timer->GetChange());
    return times;
}
