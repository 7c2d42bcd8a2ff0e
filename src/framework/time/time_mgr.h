#pragma once

#include "framework/core/singleton.h"

/// Converts between the clock and the Unix time stamps in which every timer is stored.
class TimeMgr : public Singleton<TimeMgr> {
public:
    /// Now, in whole seconds when `bflag` is set, else in milliseconds. Halves round to even.
    static std::int64_t GetTimeStamp(bool bflag = true);
    /// The same for a date, without any conversion between time zones.
    static std::int64_t GetTimeStamp(const DateTime& date, bool bflag = true);
    static DateTime TimeSpanToDateTime(std::int64_t seconds);

    /// The local time, as in "3/7/2025 1:05:09 PM".
    static std::string GetTimeDesc();

    /// Start and stop hearing `TimeUpdate`, which changes nothing: the stamps come from the clock.
    void Init();
    void Clear();

private:
    void OnTimeUpdate() {}
};
