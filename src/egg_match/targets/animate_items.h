#pragma once

#include <functional>

#include "egg_match/prelude.h"
#include "engine/render/sprite.h"

namespace egg_match {

class TargetCounter;

/// A copy of a collected piece or block on its way to the target display. A turn lasts until all have arrived.
class AnimateItems : public Component {
public:
    /// A new flight, listed with the level manager.
    static AnimateItems& Create();

    void InitAnimation(Sprite sprite, Vec2 start, Vec2 destination, std::function<void()> callback);

    int linkObjectHash = 0;
    const TargetCounter* counter = nullptr;

private:
    Routine Fly(Vec2 start, Vec2 destination, std::function<void()> callback);
    void OnFinish();
};

}  // namespace egg_match
