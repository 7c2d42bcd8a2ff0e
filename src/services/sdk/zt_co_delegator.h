#pragma once

#include "framework/core/scene_singleton.h"

namespace Zentra::Bundles::Internal {

/// Runs routines for the parts of the service bundle that are not components.
class ZTCoDelegator : public SceneSingleton<ZTCoDelegator> {
public:
    static RoutineHandle StartTask(Routine routine) { return Instance().StartRoutine(std::move(routine)); }
    static void StopTask(const RoutineHandle& task) { task.Stop(); }
};

}  // namespace Zentra::Bundles::Internal
