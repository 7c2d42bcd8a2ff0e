/*
 * Passes analytics events on to AnalyticsManager and keeps one cached copy of the settings. The
 * game events come down to a name and one or two numbers, which TrackNumbers turns into texts and
 * sends through the TrackCustomEvent overload for values. A campaign event goes out through three
 * of the service wrappers instead.
 */
#include "services/sdk/sdk_bundle.h"

#include <fmt/format.h>

#include "services/analytics/analytics_manager.h"
#include "services/sdk/zt_log.h"

using Zentra::Bundles::Internal::ZTLog;
using Zentra::Bundles::Internal::Analytics::AnalyticsManager;

namespace {

void TrackNumbers(const char* eventName, std::initializer_list<int> numbers) {
    EventValues values;
    // The order of the numbers is kept: GameLevelEvent(2, 15) sends "level" with the values "2"
    // and "15".
    for (const int number : numbers) values.push_back(std::to_string(number));
    SDKBundle::TrackCustomEvent(eventName, values);
}

}  // namespace

const SDKBundle::SDKBundleSettings& SDKBundle::Settings() {
    // Read on first use and then kept. Values given to SetSettings before that keep the asset from
    // being read here, and a failed load caches the defaults, so it is not tried again.
    if (!_sdkSettings) _sdkSettings = SDKBundleSettings::Load().value_or(SDKBundleSettings{});
    return *_sdkSettings;
}

void SDKBundle::TrackCustomEvent(const std::string& eventName, const EventProperties& eventProperties) {
    AnalyticsManager::TrackCustomEvent(eventName, eventProperties);
}

void SDKBundle::TrackCustomEvent(const std::string& eventName, const EventValues& values) {
    // Passing the limit only logs: four values go out silently, five log an error and still go
    // out.
    if (values.size() > maxEventCount) {
        ZTLog::LogE("Event Error",
                    fmt::format("More than  {0} events count, please use other methods!", maxEventCount));
    }
    AnalyticsManager::TrackCustomEvent(eventName, values);
}

void SDKBundle::TrackFaceBookCustomEvent(const std::string& eventName, const EventProperties& eventProperties) {
    AnalyticsManager::TrackFaceBookCustomEvent(eventName, eventProperties);
}

void SDKBundle::TrackFaceBookCustomEvent(const std::string& eventName, const std::string& param,
                                         const std::string& obj) {
    AnalyticsManager::TrackFaceBookCustomEvent(eventName, param, obj);
}

void SDKBundle::TrackFirebaseCustomEvent(const std::string& eventName, const std::string& param,
                                         const std::string& obj) {
    AnalyticsManager::TrackFireBaseCustomEvent(eventName, param, obj);
}

void SDKBundle::TrackSingularCustomEvent(const std::string& eventName, const EventProperties& eventProperties) {
    AnalyticsManager::TrackSingularCustomEvent(eventName, eventProperties);
}

void SDKBundle::TrackCampaignEvent(const std::string& eventName) {
    // Only the name is given; the default arguments fill in the rest.
    TrackFaceBookCustomEvent(eventName);
    TrackFirebaseCustomEvent(eventName);
    TrackSingularCustomEvent(eventName);
}

void SDKBundle::GameLevelEvent(int worldID, int level) {
    TrackNumbers("level", {worldID, level});
}

void SDKBundle::GameProductionEvent(int worldID, int index) {
    TrackNumbers("production", {worldID, index});
}

void SDKBundle::OnGameStarted(int level) {
    TrackNumbers("GameStarted", {level});
}

void SDKBundle::GameSuccess(int level, int score) {
    TrackNumbers("GameSuccess", {level, score});
}

void SDKBundle::GameFailed(int level, int score) {
    TrackNumbers("GameFailed", {level, score});
}
