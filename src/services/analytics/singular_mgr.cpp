/*
 * Forwards custom events, revenue and the app version to the attribution channel. It keeps no
 * queue and no state: the start has no callback, and events are handed to the platform whether or
 * not the service has started.
 */
#include "services/analytics/singular_mgr.h"

#include "platform/ad_service.h"
#include "platform/analytics_service.h"
#include "platform/device_service.h"
#include "platform/platform.h"

namespace Zentra::Bundles::Internal::Analytics {
namespace {

constexpr auto channel = platform::AnalyticsChannel::Attribution;

}  // namespace

void SingularMgr::Init() {
    platform::Analytics().Start(channel, {});
    platform::Ads().AddListener([this](const platform::AdEvent& ad) {
        if (ad.kind == platform::AdEvent::Kind::RevenuePaid) OnPaidEvent(ad);
    });
    platform::Analytics().Send(channel, "property", "app version", {{"value", platform::Device().AppVersion()}});
}

void SingularMgr::LogEvent(const std::string& name, const EventProperties& properties) {
    // All properties travel in a single event, unlike in the event log, which gets one event for
    // each.
    platform::Analytics().Send(channel, "custom", name, {properties.begin(), properties.end()});
}

void SingularMgr::OnPaidEvent(const platform::AdEvent& ad) {
    // Each payment is sent by itself, with no sum kept here.
    platform::Analytics().Send(channel, "revenue", "AppLovin",
                               {{"currency", "USD"},
                                {"value", ad.revenue},
                                {"unit", ad.unitId},
                                {"network", ad.network},
                                {"placement", ad.placement}});
}

}  // namespace Zentra::Bundles::Internal::Analytics
