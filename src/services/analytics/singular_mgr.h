#pragma once

#include "framework/core/singleton.h"
#include "services/analytics/event_values.h"

namespace platform {
struct AdEvent;
}

namespace Zentra::Bundles::Internal::Analytics {

/// Reports custom events and advertisement revenue to the attribution service.
class SingularMgr : public Singleton<SingularMgr> {
public:
    void Init();
    void LogEvent(const std::string& name, const EventProperties& properties = {});
    void OnPaidEvent(const platform::AdEvent& ad);
};

}  // namespace Zentra::Bundles::Internal::Analytics
