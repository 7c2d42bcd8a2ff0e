#pragma once

#include <functional>

#include "egg_match/prelude.h"

namespace egg_match {

/// A shooting star that carries a spare move to a piece after a win.
class TrailEffect : public Component {
public:
    /// Calls back on arrival, unless the player has skipped the win by then.
    RoutineHandle StartAnim(Vec2 target, std::function<void()> callback);

private:
    Routine Fly(Vec2 target, std::function<void()> callback);
};

}  // namespace egg_match
