#include "services/analytics/zt_sdk_time.h"

#include "framework/time/date_text.h"
#include "platform/platform.h"
#include "platform/preference_store.h"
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
    platform::PreferenceStore& prefs = platform::Prefs();
    m_countDayKey = prefs.GetInt(daysKey, 0);
    m_countMinutes = prefs.GetInt(minutesKey, -1);
    m_firstTime = Clock::Utc().Date();

    if (m_countMinutes < 0) {
        prefs.SetString(firstTimeKey, date_text::Write(m_firstTime));
        SetCountMinutes(0);
    } else if (const auto stored = date_text::Read(prefs.GetString(firstTimeKey))) {
        m_firstTime = *stored;
    } else if (prefs.HasKey(firstTimeKey)) {
        Log::Warning("{} holds no date; today is used", firstTimeKey);
    }
    CountDays();
}

void ZTSDKTime::OnFrame() {
    if (m_countMinutes >= maxMinutes) return;
    countTime += Clock::Delta();
    if (countTime < secondsPerMinute) return;
    countTime = 0;
    SetCountMinutes(m_countMinutes + 1);
    CountDays();
}

void ZTSDKTime::SetCountMinutes(int minutes) {
    m_countMinutes = minutes;
    platform::Prefs().SetInt(minutesKey, minutes);

    const EventValues values{NumberText(minutes)};
    SDKBundle::TrackCustomEvent("minutes_thousand", values);
    if (m_countDayKey <= 0 && minutes <= earlyMinutes) SDKBundle::TrackCustomEvent("minutes", values);
}

void ZTSDKTime::CountDays() {
    if (m_countDayKey > 0) return;
    m_countDayKey = static_cast<int>((Clock::Utc().Date().ToUnix() - m_firstTime.ToUnix()) / secondsPerDay);
    platform::Prefs().SetInt(daysKey, m_countDayKey);
}

}  // namespace Zentra::Bundles::Internal
