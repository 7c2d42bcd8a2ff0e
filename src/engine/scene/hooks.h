#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine {

/// Runs one of a component's hooks. A failure is logged with the component's name and place.
template <class Hook>
void RunHook(const Component& component, Hook&& hook) {
    try {
        hook();
    } catch (const std::exception& failure) {
        Log::Error("{} (in {} on {})", failure.what(), TypeName(typeid(component)), component.node().Path());
    }
}

}  // namespace engine
