#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/scene_singleton.h"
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

    int CountMinute() const { return m_countMinute; }
    /// A game restored from a copy that was played for longer has been played for as long as that copy.
    void ReachCountMinute(int minutes);
    int LimitDay() const { return m_limitDay; }
    std::int64_t FirstGameDate() const { return m_firstGameDate; }

private:
    void CountOneMinute();
    void SetCountMinute(int minutes);
    void SetLimitDay(int day);

    int m_countMinute = 0;
    int m_limitDay = 0;
    std::int64_t m_firstGameDate = 0;  // Unix seconds; 0 when unknown
    float countTime = 0;
    std::vector<BaseTimeCountInfo> countInfoList;
};
