/*
 * Counts minutes of play up to a limit and reports each one, in more detail on the first day.
 * `OnStart` binds the stored values and settles the first date before `CountDays` uses it;
 * `OnFrame` then adds the minutes.
 */
#include "services/analytics/zt_sdk_time.h"

#include "framework/time/date_text.h"
#include "services/sdk/sdk_bundle.h"

namespace Zentra::Bundles::Internal {
namespace {

constexpr const char* minutesKey = "ZTSDK_COUNT_MINUTE_KEY";
constexpr const char* firstTimeKey = "ZTSDK_FIRST_TIME_KEY";
constexpr const char* daysKey = "ZTSDK_COUNT_DAY_KEY";
constexpr float secondsPerMinute = 60;
constexpr int secondsPerDay = 86400;

}  // namespace

void ZTSDKTime::OnStart() {
    const std::string today = date_text::Write(Clock::Utc().Date());
    m_countDayKey.SetKey(daysKey, 0);
    m_countMinutes.SetKey(minutesKey, -1);
    m_firstTime.SetKey(firstTimeKey, today);

    // Only a first start finds -1; storing 0 also reports minute 0.
    if (CountMinutes() < 0) {
        m_firstTime.SetValue(today);
        SetCountMinutes(0);
    } else if (!date_text::Read(m_firstTime.Value())) {
        Log::Warning("{} holds no date; today is used", firstTimeKey);
        m_firstTime.Hold(today);
    }
    CountDays();
}

void ZTSDKTime::OnFrame() {
    // At the limit the day is no longer checked here either, only at the next start.
    if (CountMinutes() >= maxMinutes) return;
    countTime += Clock::Delta();
    if (countTime < secondsPerMinute) return;
    countTime = 0;
    SetCountMinutes(CountMinutes() + 1);
    // Follows the report, so the minute in which the date changes still counts towards the old
    // day.
    CountDays();
}

void ZTSDKTime::SetCountMinutes(int minutes) {
    m_countMinutes.SetValue(minutes);

    const EventValues values{NumberText(minutes)};
    SDKBundle::TrackCustomEvent("minutes_thousand", values);
    if (CountDayKey() <= 0 && minutes <= earlyMinutes) SDKBundle::TrackCustomEvent("minutes", values);
}

void ZTSDKTime::CountDays() {
    // The first value above 0 is final: a player who returns after 3 days keeps 3.
    if (CountDayKey() > 0) return;
    const DateTime firstDay = date_text::Read(m_firstTime.Value()).value_or(Clock::Utc().Date());
    m_countDayKey.SetValue(static_cast<int>((Clock::Utc().Date().ToUnix() - firstDay.ToUnix()) / secondsPerDay));
}

}  // namespace Zentra::Bundles::Internal
