/*
 * Passes custom events and advertisement revenue to the event log. Whatever arrives before the
 * service is available waits in three queues with one shared limit, and `OnStarted` replays them.
 * Each paid advertisement is reported at once and also added to a stored sum, which is reported
 * and cleared when it reaches the step.
 */
#include "services/analytics/firebase_mgr.h"

#include "engine/core/log.h"
#include "platform/ad_service.h"
#include "platform/platform.h"

namespace Zentra::Bundles::Internal::Analytics {
namespace {

constexpr auto channel = platform::AnalyticsChannel::Events;
constexpr const char* revenueKey = "AD_REVENUE_001";
// Indexed by the value of `ad.format`, so the order must match that enumeration.
constexpr const char* formatNames[] = {"INTER", "REWARDED", "BANNER"};

}  // namespace

void FirebaseMgr::InitData() {
    m_lastADRevenue.SetKey(revenueKey, 0);
}

void FirebaseMgr::Init() {
    InitData();
    // The platform answers on the main thread, so the queues need no lock.
    platform::Analytics().Start(channel, [this](bool available) { OnStarted(available); });
    // Each call adds another listener, so `Init` must run only once or revenue would be counted
    // twice.
    platform::Ads().AddListener([this](const platform::AdEvent& ad) {
        if (ad.kind == platform::AdEvent::Kind::RevenuePaid) OnPaidEvent(ad);
    });
}

void FirebaseMgr::OnStarted(bool available) {
    if (!available) {
        engine::Log::Error("Could not resolve all Firebase dependencies: {0}", "Unavailable");
        return;
    }
    engine::Log::Info("Initializing Firebase");
    // Must precede the replay, or the events would go straight back into the queues.
    isInit = true;
    for (const auto& name : std::exchange(storedEvent, {})) LogEvent(name);
    for (const auto& [name, properties] : std::exchange(storedComplexEvent, {})) LogEvent(name, properties);
    for (const auto& [name, parameters] : std::exchange(storedParameterEvent, {})) LogParameterEvent(name, parameters);
}

void FirebaseMgr::LogEvent(const std::string& name, const EventProperties& properties) {
    if (isInit) {
        if (properties.empty()) LogParameterEvent(name, {});
        // Properties a=1 and b=2 make two events of the same name, each with one parameter.
        for (const auto& [key, value] : properties) LogParameterEvent(name, {{key, value}});
    } else if (!HasRoomToStore()) {
        return;
    } else if (properties.empty()) {
        storedEvent.push_back(name);
    } else {
        storedComplexEvent.emplace_back(name, properties);
    }
}

void FirebaseMgr::LogParameterEvent(const std::string& name, const platform::AnalyticsParameters& parameters) {
    if (isInit) {
        platform::Analytics().Send(channel, "custom", name, parameters);
    } else if (HasRoomToStore()) {
        storedParameterEvent.emplace_back(name, parameters);
    }
}

void FirebaseMgr::OnPaidEvent(const platform::AdEvent& ad) {
    const platform::AnalyticsParameters impression{
        {"ad_platform", "AppLovin"}, {"ad_source", ad.network},
        {"ad_unit_name", ad.unitId}, {"ad_format", formatNames[static_cast<int>(ad.format)]},
        {"value", ad.revenue},       {"currency", "USD"},
    };
    LogParameterEvent("ad_impression", impression);
    LogParameterEvent("Ad_Impression_Revenue", impression);

    // With 0.006 stored, a payment of 0.003 gives 0.009, which is only stored; a further 0.002
    // gives 0.011, which is reported whole, and the sum restarts at 0.
    const double total = ad.revenue + LastADRevenue();
    if (total < reportedRevenueStep) {
        SetLastADRevenue(static_cast<float>(total));
        return;
    }
    SetLastADRevenue(0);
    LogParameterEvent("Total_Ads_Revenue_001", {{"ad_platform", "AppLovin"}, {"value", total}, {"currency", "USD"}});
    LogParameterEvent("Total_Revenue", {{"value", total}, {"currency", "USD"}});
}

}  // namespace Zentra::Bundles::Internal::Analytics
