#pragma once

#include "engine/anim/routine.h"

/// Brings the running game in line with a store that a cloud restore has just rewritten.
struct CloudRestore {
    /// Every owner of a cloud key reads it again; one left out would write its stale value back.
    static void ReloadModels();
    /// Runs behind the loading window.
    static engine::Routine RebuildScene();
};
