#pragma once

namespace platform {

enum class HapticType { LightImpact, MediumImpact };

/// The phone's vibration motor.
class HapticsService {
public:
    virtual ~HapticsService() = default;

    virtual void Play(HapticType type) = 0;
};

}  // namespace platform
