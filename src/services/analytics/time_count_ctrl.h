#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/scene_singleton.h"
#include "framework/save/zt_values.h"
#include "services/analytics/base_time_count_info.h"

/// Counts the minutes played with a running economy, as progress for the play-time missions.
class TimeCountCtrl : public SceneSingleton<TimeCountCtrl> {
public:
    static constexpr const char* FIRST_GAME_DATE_KEY = "FirstGameDate";
    static constexpr const char* LIMIT_DAY_KEY = "LimitDay";
    static constexpr const char* COUNT_MINUTE_KEY = "CountMinute";
    static constexpr float secondsPerMinute = 60;

    void Init();
    void OnFrame() override;
    /// Lets the day count catch up with the calendar, by one day at most.
    void CheckDate();
    void LogEvent() const;

    int CountMinute() const { return m_countMinute.Value(); }
    /// A game restored from a copy that was played for longer has been played for as long as that copy.
    void ReachCountMinute(int minutes);
    int LimitDay() const { return m_limitDay.Value(); }
    std::int64_t FirstGameDate() const { return m_firstGameDate.Value(); }

private:
    void CountOneMinute();
    void SetCountMinute(int minutes) { m_countMinute.SetValue(minutes); }
    void SetLimitDay(int day) { m_limitDay.SetValue(day); }
    void SetFirstGameDate(std::int64_t stamp) { m_firstGameDate.SetValue(stamp); }

    ZTInt m_countMinute;
    ZTInt m_limitDay;
    ZTStamp m_firstGameDate;  // Unix seconds; 0 when unknown
    float countTime = 0;
    std::vector<BaseTimeCountInfo> countInfoList;
};
