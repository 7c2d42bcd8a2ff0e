#pragma once

#include <string>

#include "services/analytics/event_values.h"

namespace Zentra::Bundles::Internal::Analytics {

/// Starts the four analytics services and fans events out to them.
class AnalyticsManager {
public:
    /// Starts the event log, the social service and attribution.
    static void Initialize();
    /// Starts product analytics, which then delivers the remote configuration.
    static void InstantiateGameAnalytics();
    static void OnApplicationResume();

    static void TrackGameStarted(const std::string& name);
    static void TrackGameFinished(bool success, const std::string& name, int score);
    /// Tells product analytics that an advertisement of the type was shown.
    static void TrackAdShown(const std::string& adType, const std::string& placement);

    static void TrackCustomEvent(const std::string& eventName, const EventProperties& eventProperties);
    static void TrackCustomEvent(const std::string& eventName, const EventValues& values);

    static void TrackFaceBookCustomEvent(const std::string& eventName, const EventProperties& eventProperties);
    static void TrackFaceBookCustomEvent(const std::string& eventName, const std::string& param,
                                         const std::string& obj);
    static void TrackFireBaseCustomEvent(const std::string& eventName, const std::string& param,
                                         const std::string& obj);
    static void TrackSingularCustomEvent(const std::string& eventName, const EventProperties& eventProperties);

    /// Passes the tracking decision to the social service; with `wait`, only one that was left pending.
    static void InitFBAdvertiserTracking(bool wait);

private:
    static inline bool waitSetFBTrack = false;
};

}  // namespace Zentra::Bundles::Internal::Analytics
