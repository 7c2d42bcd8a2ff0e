/*
 * Measures a boost between two saved wall-clock times, its end and the last stamp. While it is in
 * use, m_Update recounts about once a second, and CountTime reports the end to BoostMgr.
 */
#include "economy/boosts/boost_timer.h"

#include <algorithm>

#include "economy/boosts/boost_mgr.h"
#include "framework/core/send.h"
#include "framework/time/time_mgr.h"

namespace {

constexpr const char* totalTimeKey = "BoostTotalTime_{0}";
constexpr const char* lastTimeKey = "BoostLastTime_{0}";

}  // namespace

BoostTimer::BoostTimer(BoostType boostType)
    : type(boostType), m_totalTime(GetKey(totalTimeKey), 0), m_lastTime(GetKey(lastTimeKey), 0) {
    // The first row of this type supplies the multiple and the icon; later ones are not read.
    for (const auto& [index, row] : RefBoost::cacheMap) {
        if (row.BoostType != type) continue;
        multiple = row.Multiple;
        iconStr = row.IconStr;
        break;
    }
    CountTime();
}

std::string BoostTimer::GetKey(const char* pattern) const {
    return Format(pattern, EnumName(type));
}

void BoostTimer::AddTime(int64_t seconds) {
    const int64_t now = TimeMgr::GetTimeStamp(true);
    // A running boost grows from its end: ending at 1000, 60 more seconds at 900 give 1060. One
    // that is over starts afresh: at 1200 the same seconds give 1260, and the stamp moves to 1200.
    if (TotalTime() <= now) SetLastTime(now);
    SetTotalTime(std::max(TotalTime(), now) + seconds);
    inUse = true;
    BoostMgr::Instance().GetTotalMul();
}

void BoostTimer::m_Update() {
    if (!inUse) return;
    curTime += Clock::Delta();
    if (curTime < refreshTime) return;
    curTime = 0;
    CountTime();
}

void BoostTimer::CountTime() {
    const bool wasInUse = inUse;
    const int64_t now = TimeMgr::GetTimeStamp(true);
    KeepBehindClock(now);
    OffestTime = TotalTime() - now;
    inUse = OffestTime > 0;
    if (wasInUse && !inUse) BoostMgr::Instance().GetTotalMul();
    Send::SendMsg(SendType::BoostTime, type, OffestTime, multiple);
}

void BoostTimer::StampNow() {
    const int64_t now = TimeMgr::GetTimeStamp(true);
    KeepBehindClock(now);
    SetLastTime(now);
}

void BoostTimer::KeepBehindClock(int64_t now) {
    if (LastTime() <= now) return;
    // The end must move before the stamp, since GetChange still needs the old one. With stamp
    // 1000, end 1300 and a clock now at 400, the 300 seconds left give an end of 700.
    SetTotalTime(now + GetChange());
    SetLastTime(now);
}

int64_t BoostTimer::GetChange() const {
    return LastTime() == 0 ? 0 : std::max<int64_t>(TotalTime() - LastTime(), 0);
}
