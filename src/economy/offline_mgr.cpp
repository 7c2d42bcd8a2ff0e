/*
 * Renews a saved time stamp on leaving and on return, and turns the gap into paid time. OnPause
 * announces that time on return, and the reward methods supply the rate and the boosted sum.
 * OnPause and StillRunning do nothing until Init has bound the date.
 */
#include "economy/offline_mgr.h"

#include <algorithm>

#include "economy/boosts/boost_mgr.h"
#include "economy/cards/manager_card_mgr.h"
#include "economy/executives/ceo_mgr.h"
#include "framework/core/send.h"
#include "framework/time/time_mgr.h"
#include "windows/offline/offline_window.h"

void OfflineMgr::Init() {
    m_offlineDate.SetKey(OFFLINE_DATE_KEY, 0);
    hasInit = true;
}

void OfflineMgr::OnPause(bool pause) {
    if (!hasInit) return;
    // Measured before the new stamp, which would bring the gap down to 0.
    const int64_t offTime = CountOffTime();
    SetOfflineDate(TimeMgr::GetTimeStamp(true));
    if (pause) return;

    Log::Info("OffTime :{}", offTime);
    Send::SendMsg(SendType::OfflineTimeGain, offTime);
    if (offTime >= showWindowTime) OfflineWindow::OpenWindow(offTime);
}

void OfflineMgr::StillRunning() {
    if (hasInit) SetOfflineDate(TimeMgr::GetTimeStamp(true));
}

int64_t OfflineMgr::CountOffTime() const {
    if (OfflineDate() == 0) return 0;
    const float extraMinutes = CEOMgr::Instance().GetTypeAddition(CEOSkillType::AwayTime);
    // A bonus of 10 minutes gives a cap of 10 * 60 + 300 = 900 seconds.
    const auto cap = static_cast<int64_t>(extraMinutes * 60 + maxOffTime);
    return std::min(TimeMgr::GetTimeStamp(true) - OfflineDate(), cap);
}

float OfflineMgr::GetOffTimeRewardMul() const {
    // The bonuses add up before the rate applies: 0.5 and 0.25 give 0.1 * 1.75 = 0.175.
    return rewardMul * (1 + CEOMgr::Instance().GetTypeAddition(CEOSkillType::AwayProfit) +
                        ManagerCardMgr::Instance().offlineRevenueMul);
}

double OfflineMgr::CountBoostReward(double income, int64_t offTime) const {
    const auto boosts = BoostMgr::Instance().GetUseTimeDic();
    float runningMul = 0;
    for (const auto& [multiple, seconds] : boosts) runningMul += multiple;

    double total = 0;
    int64_t left = offTime;
    for (const auto& [multiple, seconds] : boosts) {
        const int64_t boosted = std::min(left, seconds);
        total += runningMul * income * static_cast<double>(boosted);
        left -= boosted;
        runningMul -= multiple;
    }
    // Unboosted time earns plain income: a single boost of 3 for 100 of 300 seconds at income 10
    // gives 3000 + 2000 = 5000.
    return total + static_cast<double>(left) * income;
}
