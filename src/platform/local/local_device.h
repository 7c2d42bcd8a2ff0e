#pragma once

#include <string_view>

#include "platform/device_service.h"
#include "platform/local/local_service.h"

namespace platform {

/// A desktop standing in for a phone. No local service needs a network, so it is reachable until it is taken down.
class LocalDevice : public DeviceService, public LocalService {
public:
    /// Takes the language from the environment's locale.
    LocalDevice();

    int Language() const override { return language; }
    bool IsNetworkReachable() const override { return IsWorking(); }
    int ApiLevel() const override { return apiLevel; }
    std::string AppVersion() const override { return "1.0.0"; }

    /// From a locale name such as "de_AT.UTF-8".
    void SetLocale(std::string_view locale);
    void SetApiLevel(int level) { apiLevel = level; }

private:
    int language = 0;
    int apiLevel = 34;
};

}  // namespace platform
