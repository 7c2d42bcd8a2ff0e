#pragma once

#include "platform/haptics_service.h"
#include "platform/local/local_service.h"

namespace platform {

/// Logs the vibrations that a phone would play.
class LocalHaptics : public HapticsService, public LocalService {
public:
    void Play(HapticType type) override;

    int played = 0;
};

}  // namespace platform
