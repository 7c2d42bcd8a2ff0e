#pragma once

#include "egg_match/prelude.h"

namespace egg_match {

/// A flickering bolt between two points of the world, gone after half a second.
class Lightning : public Component {
public:
    void SetLight(Vec2 position1, Vec2 position2);

private:
    Routine Flicker(Vec2 pos1, Vec2 pos2);
};

}  // namespace egg_match
