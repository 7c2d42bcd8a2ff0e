/*
 * Counts play time in stored minutes and derives a day number from the first game date. `Init`
 * binds the stored values before anything reads them; after that each counted minute advances the
 * missions and checks the date.
 */
#include "services/analytics/time_count_ctrl.h"

#include "economy/factories/factory_mgr.h"
#include "economy/missions/mission_mgr.h"
#include "framework/core/send.h"
#include "framework/time/time_mgr.h"

namespace {

constexpr std::int64_t secondsPerDay = 86400;

}  // namespace

void TimeCountCtrl::Init() {
    m_countMinute.SetKey(COUNT_MINUTE_KEY, 0, SaveRule::Count());
    SetCountMinute(CountMinute());  // a missing or damaged count is stored as the count it is read as
    m_limitDay.SetKey(LIMIT_DAY_KEY, 0);
    m_firstGameDate.SetKey(FIRST_GAME_DATE_KEY, 0);

    if (FirstGameDate() == 0) {
        if (CountMinute() > 0) SetLimitDay(1);  // played before the date was kept, so this is not the first day
        SetFirstGameDate(TimeMgr::GetTimeStamp(true));
    }
    CheckDate();
}

void TimeCountCtrl::OnFrame() {
    // Without income neither the minute nor the counters of the first day advance.
    if (FactoryMgr::Instance().secondIncome == 0) return;
    countTime += Clock::Delta();
    if (countTime >= secondsPerMinute) CountOneMinute();

    // Read after the minute is counted, since that may have moved the day off 0 and so ended these
    // counters.
    if (LimitDay() != 0) return;
    for (BaseTimeCountInfo& counter : countInfoList) {
        if (counter.type == TimeCountType::Limit) counter.m_Update();
    }
}

void TimeCountCtrl::CountOneMinute() {
    SetCountMinute(CountMinute() + 1);
    countTime = 0;
    Send::SendMsg<SendType::MissionValueAdd>(MissionType::PlayTime, 1.0, 0);
    Send::SendMsg<SendType::MissionValueAdd>(MissionType::PlayTimeMgrCard, 1.0, 0);
    LogEvent();
    CheckDate();
}

void TimeCountCtrl::CheckDate() {
    if (FirstGameDate() == 0) return;
    // Dividing before subtracting counts calendar days: 23:00 to 01:00 the next day is 1.
    const std::int64_t days = TimeMgr::GetTimeStamp(true) / secondsPerDay - FirstGameDate() / secondsPerDay;
    // With day 1 stored and 5 days passed, this call stores 2 and the next one 3.
    if (LimitDay() < days) SetLimitDay(LimitDay() + 1);
}

void TimeCountCtrl::LogEvent() const {
    Log::Info("【log】minute : {}", CountMinute());
}

void TimeCountCtrl::ReachCountMinute(int minutes) {
    if (minutes > CountMinute()) SetCountMinute(minutes);
}
