#pragma once

#include <string>

namespace platform {

/// What the game asks of the phone itself.
class DeviceService {
public:
    virtual ~DeviceService() = default;

    /// In the numbering that the settings store: 10 is English, 6 plain Chinese, 42 a language we do not know.
    virtual int Language() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    virtual int ApiLevel() const = 0;
    virtual std::string AppVersion() const = 0;
};

}  // namespace platform
