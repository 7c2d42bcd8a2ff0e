#pragma once

#include "framework/core/singleton.h"
#include "services/analytics/event_values.h"

namespace Zentra::Bundles::Internal::Analytics {

/// Reports app events to the social service, queuing them until it has started.
class FBMgr : public Singleton<FBMgr> {
public:
    void Init();
    void OnApplicationResume();
    void LogEvent(const std::string& name, const EventProperties& properties = {});

    /// The game stands still while the service's own interface covers it.
    static void OnHideGame(bool isGameShown);

private:
    void InitCallback();
    bool HasRoomToStore() const { return storedEvent.size() + storedComplexEvent.size() < maxStoredEvents; }

    bool isInit = false;  // the service has answered, whichever way
    std::vector<std::string> storedEvent;
    std::vector<std::pair<std::string, EventProperties>> storedComplexEvent;
};

}  // namespace Zentra::Bundles::Internal::Analytics
