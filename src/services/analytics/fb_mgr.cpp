/*
 * Sends events to the social channel once the service runs, and keeps them in two queues until
 * then. The start's callback empties both queues, and a resume goes through `Init` again, which
 * either reports the activation or retries a start that failed.
 */
#include "services/analytics/fb_mgr.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "platform/analytics_service.h"
#include "platform/platform.h"

namespace Zentra::Bundles::Internal::Analytics {
namespace {

constexpr auto channel = platform::AnalyticsChannel::Social;

bool IsServiceStarted() {
    return platform::Analytics().IsStarted(channel);
}

void ActivateApp() {
    platform::Analytics().Send(channel, "session", "activate");
}

}  // namespace

void FBMgr::Init() {
    if (IsServiceStarted()) {
        ActivateApp();
    } else {
        platform::Analytics().Start(channel, [this](bool) { InitCallback(); });
    }
}

void FBMgr::InitCallback() {
    // Set before the result is checked, so after a failed start the next resume tries again.
    isInit = true;
    if (!IsServiceStarted()) {
        engine::Log::Error("Failed to initialize the Facebook SDK");
        return;
    }
    ActivateApp();
    // Each queue is emptied before it is replayed; bare names go first, whatever order they were
    // logged in.
    for (const auto& name : std::exchange(storedEvent, {})) LogEvent(name);
    for (const auto& [name, properties] : std::exchange(storedComplexEvent, {})) LogEvent(name, properties);
    engine::Log::Info("Initializing Facebook");
}

void FBMgr::OnApplicationResume() {
    // Until the first answer arrives, a resume must not start the service a second time.
    if (isInit) Init();
}

void FBMgr::LogEvent(const std::string& name, const EventProperties& properties) {
    if (IsServiceStarted()) {
        platform::Analytics().Send(channel, "custom", name, {properties.begin(), properties.end()});
    } else if (!HasRoomToStore()) {
        return;
    } else if (properties.empty()) {
        storedEvent.push_back(name);
    } else {
        storedComplexEvent.emplace_back(name, properties);
    }
}

void FBMgr::OnHideGame(bool isGameShown) {
    engine::Clock::timeScale = isGameShown ? 1 : 0;
}

}  // namespace Zentra::Bundles::Internal::Analytics
