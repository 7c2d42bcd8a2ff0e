#include "services/analytics/time_count_ctrl.h"

#include "economy/factories/factory_mgr.h"
#include "economy/missions/mission_mgr.h"
#include "economy/stored_values.h"
#include "framework/core/send.h"
#include "framework/save/local_save.h"
#include "framework/time/time_mgr.h"

namespace {

constexpr std::int64_t secondsPerDay = 86400;

}  // namespace

void TimeCountCtrl::Init() {
    SetCountMinute(StoredValues::GetCount(COUNT_MINUTE_KEY));
    m_limitDay = LocalSave::GetInt(LIMIT_DAY_KEY, 0, false);
    m_firstGameDate = StoredValues::GetStamp(FIRST_GAME_DATE_KEY);

    if (m_firstGameDate == 0) {
        if (m_countMinute > 0) SetLimitDay(1);  // played before the date was kept, so this is not the first day
        m_firstGameDate = TimeMgr::GetTimeStamp(true);
        LocalSave::SetString(FIRST_GAME_DATE_KEY, NumberText(m_firstGameDate));
    }
    CheckDate();
}

void TimeCountCtrl::OnFrame() {
    if (FactoryMgr::Instance().secondIncome == 0) return;
    countTime += Clock::Delta();
    if (countTime >= secondsPerMinute) CountOneMinute();

    if (m_limitDay != 0) return;
    for (BaseTimeCountInfo& counter : countInfoList) {
        if (counter.type == TimeCountType::Limit) counter.m_Update();
    }
}

void TimeCountCtrl::CountOneMinute() {
    SetCountMinute(m_countMinute + 1);
    countTime = 0;
    Send::SendMsg<SendType::MissionValueAdd>(MissionType::PlayTime, 1.0, 0);
    Send::SendMsg<SendType::MissionValueAdd>(MissionType::PlayTimeMgrCard, 1.0, 0);
    LogEvent();
    CheckDate();
}

void TimeCountCtrl::CheckDate() {
    if (m_firstGameDate == 0) return;
    const std::int64_t days = TimeMgr::GetTimeStamp(true) / secondsPerDay - m_firstGameDate / secondsPerDay;
    if (m_limitDay < days) SetLimitDay(m_limitDay + 1);
}

void TimeCountCtrl::LogEvent() const {
    Log::Info("【log】minute : {}", m_countMinute);
}

void TimeCountCtrl::ReachCountMinute(int minutes) {
    if (minutes > m_countMinute) SetCountMinute(minutes);
}

void TimeCountCtrl::SetCountMinute(int minutes) {
    m_countMinute = minutes;
    LocalSave::SetInt(COUNT_MINUTE_KEY, minutes);
}

void TimeCountCtrl::SetLimitDay(int day) {
    m_limitDay = day;
    LocalSave::SetInt(LIMIT_DAY_KEY, day);
}
