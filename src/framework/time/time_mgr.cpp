/*
 * Turns the clock and dates into Unix stamps and back, and writes the local time as text.
 */
#include "framework/time/time_mgr.h"

#include "framework/core/send.h"

namespace {
constexpr int millisecondsPerSecond = 1000;
}

std::int64_t TimeMgr::GetTimeStamp(bool bflag) {
    // Scaled before it is rounded, so milliseconds keep the fraction: 12.3456 gives 12 or 12346.
    return static_cast<std::int64_t>(RoundToEven(Clock::Now() * (bflag ? 1 : millisecondsPerSecond)));
}

std::int64_t TimeMgr::GetTimeStamp(const DateTime& date, bool bflag) {
    return date.ToUnix() * (bflag ? 1 : millisecondsPerSecond);
}

DateTime TimeMgr::TimeSpanToDateTime(std::int64_t seconds) {
    return DateTime::FromUnix(seconds);
}

std::string TimeMgr::GetTimeDesc() {
    const DateTime now = Clock::Local();
    // Midnight and noon both leave 0 and read 12, while 13 reads 1.
    const int clockHour = now.hour % 12 == 0 ? 12 : now.hour % 12;
    return Format("{0}/{1}/{2} {3}:{4:00}:{5:00} {6}", now.month, now.day, now.year, clockHour, now.minute, now.second,
                  now.hour < 12 ? "AM" : "PM");
}

void TimeMgr::Init() {
    Listen<SendType::TimeUpdate>(&TimeMgr::OnTimeUpdate);
}

void TimeMgr::Clear() {
    StopListening();
}
