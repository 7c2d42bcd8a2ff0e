/*
 * Puts the local services' overlay into the engine's registry of components.
 */
#include "platform/components.h"

#include "engine/scene/registry.h"
#include "platform/local/service_overlay.h"

namespace platform {

void RegisterPlatformComponents() {
    engine::Registry::Add<ServiceOverlay>();
}

}  // namespace platform
