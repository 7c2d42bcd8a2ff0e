#pragma once

#include <functional>

#include "engine/core/log.h"

namespace Zentra::Bundles::Internal::GDPR {

/// What a phone's native consent plug-in calls when it is done.
struct NativeCallback {
    void Callback() const {
        engine::Log::Error("NativeCallback");
        if (action) action();
    }

    std::function<void()> action;
};

}  // namespace Zentra::Bundles::Internal::GDPR
