/*
 * Routes game events to their analytics channels. Progression, advertisement and design events go
 * to the Product channel through SendToProduct, while the Facebook, Firebase and Singular calls
 * are handed to their own managers. Design events carry no parameters, so properties and values
 * are folded into the event name. Initialize starts the three managers; the Product channel is
 * started separately by InstantiateGameAnalytics.
 */
#include "services/analytics/analytics_manager.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "platform/analytics_service.h"
#include "platform/platform.h"
#include "services/analytics/fb_mgr.h"
#include "services/analytics/firebase_mgr.h"
#include "services/analytics/singular_mgr.h"
#include "services/analytics/tracking.h"
#include "services/sdk/zt_log.h"

namespace Zentra::Bundles::Internal::Analytics {
namespace {

using platform::AnalyticsChannel;

void SendToProduct(const char* kind, const std::string& name, const platform::AnalyticsParameters& parameters = {}) {
    platform::Analytics().Send(AnalyticsChannel::Product, kind, name, parameters);
}

void SendDesignEvent(const std::string& name) {
    SendToProduct("design", name);
    ZTLog::Log("ZentraAnalytics", "Sending event " + name + " to GameAnalytics");
}

// A pair with either half empty is dropped, so the event goes out without properties rather than
// with a blank name or value.
EventProperties OneProperty(const std::string& param, const std::string& obj) {
    if (param.empty() || obj.empty()) return {};
    return {{param, obj}};
}

}  // namespace

void AnalyticsManager::Initialize() {
    ZTLog::Log(TAG, "Initializing FirebaseMgr");
    FirebaseMgr::Instance().Init();
    ZTLog::Log(TAG, "Initializing Facebook");
    FBMgr::Instance().Init();
    ZTLog::Log(TAG, "Initializing Singular");
    SingularMgr::Instance().Init();
}

void AnalyticsManager::InstantiateGameAnalytics() {
    platform::Analytics().Start(AnalyticsChannel::Product, {});
    ZTLog::Log(TAG, "Initializing GameAnalytics");
}

void AnalyticsManager::OnApplicationResume() {
    FBMgr::Instance().OnApplicationResume();
}

void AnalyticsManager::TrackGameStarted(const std::string& name) {
    SendToProduct("progression", name, {{"status", "start"}});
}

// Sent under the same kind as TrackGameStarted, so a start and its finish can be matched when the
// caller passes the same name. The score travels as a number, not as text.
void AnalyticsManager::TrackGameFinished(bool success, const std::string& name, int score) {
    SendToProduct("progression", name,
                  {{"status", success ? "complete" : "fail"}, {"score", static_cast<double>(score)}});
}

// Callers such as AdsHandler pass their shown event as the placement, for example
// ad_Total_Interstitial_Showed.
void AnalyticsManager::TrackAdShown(const std::string& adType, const std::string& placement) {
    SendToProduct("ad", placement, {{"action", "show"}, {"type", adType}, {"network", "MAX"}});
}

void AnalyticsManager::TrackCustomEvent(const std::string& eventName, const EventProperties& eventProperties) {
    // Each property becomes an event of its own: start with level 3 and mode hard sends
    // start:level:3 and start:mode:hard. Without properties the bare name is sent once, and the
    // loop does nothing.
    if (eventProperties.empty()) SendDesignEvent(eventName);
    for (const auto& [key, value] : eventProperties) SendDesignEvent(fmt::format("{}:{}:{}", eventName, key, value));
}

// Unlike the overload with properties, this sends a single event with the values appended in
// order: ad_aa_Total_Event with minutes_Ad_Reward and 3 becomes
// ad_aa_Total_Event:minutes_Ad_Reward:3.
void AnalyticsManager::TrackCustomEvent(const std::string& eventName, const EventValues& values) {
    std::string name = eventName;
    for (const std::string& value : values) name += ":" + value;
    SendDesignEvent(name);
}

void AnalyticsManager::TrackFaceBookCustomEvent(const std::string& eventName, const EventProperties& eventProperties) {
    FBMgr::Instance().LogEvent(eventName, eventProperties);
}

void AnalyticsManager::TrackFaceBookCustomEvent(const std::string& eventName, const std::string& param,
                                                const std::string& obj) {
    FBMgr::Instance().LogEvent(eventName, OneProperty(param, obj));
}

void AnalyticsManager::TrackFireBaseCustomEvent(const std::string& eventName, const std::string& param,
                                                const std::string& obj) {
    FirebaseMgr::Instance().LogEvent(eventName, OneProperty(param, obj));
}

void AnalyticsManager::TrackSingularCustomEvent(const std::string& eventName, const EventProperties& eventProperties) {
    SingularMgr::Instance().LogEvent(eventName, eventProperties);
}

// Sends the advertiser tracking setting once the Social channel has started. A call with wait set
// that comes too early leaves a mark, and a later call with wait set sends only if it finds that
// mark. A call without wait sends whenever the channel is running, but leaves no mark when it is
// not.
void AnalyticsManager::InitFBAdvertiserTracking(bool wait) {
    if (!platform::Analytics().IsStarted(AnalyticsChannel::Social)) {
        // Or-ed in, so that a later early call without wait cannot erase a request already
        // waiting.
        waitSetFBTrack |= wait;
        return;
    }
    if (wait && !waitSetFBTrack) return;
    // Cleared before sending, so the next call with wait set does not send the property a second
    // time.
    waitSetFBTrack = false;
    engine::Log::Info("【FBTrackSet】");
    platform::Analytics().Send(AnalyticsChannel::Social, "property", "advertiser tracking",
                               {{"value", Tracking::TryIsAdvertisingTracking() ? "True" : "False"}});
}

}  // namespace Zentra::Bundles::Internal::Analytics
