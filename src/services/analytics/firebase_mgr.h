#pragma once

#include "framework/core/singleton.h"
#include "framework/save/zt_values.h"
#include "platform/analytics_service.h"
#include "services/analytics/event_values.h"

namespace platform {
struct AdEvent;
}

namespace Zentra::Bundles::Internal::Analytics {

/// Reports custom events and advertisement revenue to the event log, queuing them until it has started.
class FirebaseMgr : public Singleton<FirebaseMgr> {
public:
    FirebaseMgr() { InitData(); }
    void Init();
    /// One event for each property, or one of the bare name.
    void LogEvent(const std::string& name, const EventProperties& properties = {});
    void OnPaidEvent(const platform::AdEvent& ad);

    /// US dollars earned and not yet reported as a total.
    float LastADRevenue() const { return m_lastADRevenue.Value(); }

private:
    static constexpr double reportedRevenueStep = 0.01;  // US dollars

    /// Bound from the start, so that revenue paid before `Init` adds to what is stored, and read again there.
    void InitData();
    void OnStarted(bool available);
    void LogParameterEvent(const std::string& name, const platform::AnalyticsParameters& parameters);
    void SetLastADRevenue(float value) { m_lastADRevenue.SetValue(value); }
    bool HasRoomToStore() const {
        return storedEvent.size() + storedComplexEvent.size() + storedParameterEvent.size() < maxStoredEvents;
    }

    ZTFloat m_lastADRevenue;
    bool isInit = false;
    std::vector<std::string> storedEvent;
    std::vector<std::pair<std::string, EventProperties>> storedComplexEvent;
    std::vector<std::pair<std::string, platform::AnalyticsParameters>> storedParameterEvent;
};

}  // namespace Zentra::Bundles::Internal::Analytics
