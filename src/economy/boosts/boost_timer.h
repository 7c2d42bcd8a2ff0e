#pragma once

#include <cstdint>
#include <string>

#include "economy/tables/ref_boost.h"
#include "framework/save/zt_values.h"

/// The boosted time of one boost type. It runs on the wall clock, also while the game is closed.
class BoostTimer {
public:
    explicit BoostTimer(BoostType boostType);

    void AddTime(int64_t seconds);
    void m_Update();
    void CountTime();

    /// When the boost ends, in Unix seconds.
    int64_t TotalTime() const { return m_totalTime.Value(); }
    void SetTotalTime(int64_t value) { m_totalTime.SetValue(value); }
    /// When the player last left, or the boost began.
    int64_t LastTime() const { return m_lastTime.Value(); }
    void SetLastTime(int64_t value) { m_lastTime.SetValue(value); }
    /// Seconds that were left at LastTime.
    int64_t GetChange() const;
    /// LastTime = now, keeping what is left of the boost even when the clock has been set back since the last stamp.
    void StampNow();

    BoostType type;
    float multiple = 1;
    std::string iconStr;
    int64_t OffestTime = 0;  // seconds left at the last count
    bool inUse = false;

private:
    static constexpr float refreshTime = 1;

    std::string GetKey(const char* pattern) const;
    /// Before the last stamp, the clock has been set back: what was left then is left now, and no more.
    void KeepBehindClock(int64_t now);

    ZTStamp m_totalTime, m_lastTime;
    float curTime = 0;
};
