#pragma once

#include <functional>

#include "engine/anim/routine.h"
#include "framework/core/scene_singleton.h"

/// Runs routines for code that is not a component, and routines that must go on while their window is hidden.
class CoDelegator : public SceneSingleton<CoDelegator> {
public:
    /// For routines of objects that live as long as the game: managers and windows.
    static RoutineHandle StartTask(Routine routine) { return Instance().StartRoutine(std::move(routine)); }
    static RoutineHandle StartTask(std::function<Routine()> body) { return Instance().StartRoutine(std::move(body)); }
    /// For routines of anything that can be destroyed; it ends with `owner`.
    static RoutineHandle StartTask(Owner owner, Routine routine) {
        return Routines::Start(std::move(owner), std::move(routine));
    }

    /// Harmless on a finished or empty handle.
    static void StopTask(const RoutineHandle& task) { task.Stop(); }
};
