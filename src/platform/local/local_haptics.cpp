/*
 * Counts and logs each impact while the service works, and otherwise ignores the request.
 */
#include "platform/local/local_haptics.h"

#include "engine/core/log.h"

namespace platform {

void LocalHaptics::Play(HapticType type) {
    if (!IsWorking()) return;
    ++played;
    engine::Log::Info("Haptics: {} impact", type == HapticType::LightImpact ? "light" : "medium");
}

}  // namespace platform
