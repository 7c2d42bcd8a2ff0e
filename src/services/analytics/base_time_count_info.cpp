/*
 * Gathers frame time in memory and stores only whole minutes, under a key made from the type's
 * name, so a part of a minute ends with the object.
 */
#include "services/analytics/base_time_count_info.h"

#include "services/analytics/time_count_ctrl.h"

namespace {

constexpr int loggedMinutes = 50;

std::string KeyOf(TimeCountType type) {
    return Format("{0}_{1}", EnumName(type), TimeCountCtrl::COUNT_MINUTE_KEY);
}

}  // namespace

BaseTimeCountInfo::BaseTimeCountInfo(TimeCountType countType) : type(countType), m_countMinute(KeyOf(countType), -1) {
    // A count below 0 means none was stored yet; an existing one is kept.
    if (CountMinute() < 0) SetCountMinute(0);
}

void BaseTimeCountInfo::m_Update() {
    curTime += Clock::Delta();
    if (curTime < TimeCountCtrl::secondsPerMinute) return;
    curTime = 0;
    SetCountMinute(CountMinute() + 1);
}

void BaseTimeCountInfo::SetCountMinute(int minutes) {
    m_countMinute.SetValue(minutes);
    const int day = TimeCountCtrl::Instance().LimitDay();
    if (day == 0 && minutes <= loggedMinutes) Log::Info("{}【log】day :{},minute : {}", EnumName(type), day, minutes);
}
