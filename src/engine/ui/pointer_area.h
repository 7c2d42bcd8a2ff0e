#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {

/// Where the pointer is during a press, in pixels with y up.
struct PointerEvent {
    Vec2 position{0, 0};
    Vec2 delta{0, 0};  // since the last frame
    Vec2 pressPosition{0, 0};
};

/// Reports a press on its rectangle, or on an image below it, and follows it wherever it goes until the release.
class PointerArea : public Component {
public:
    Signal<const PointerEvent&> onDown;
    Signal<const PointerEvent&> onDrag;
    Signal<const PointerEvent&> onUp;
};

}  // namespace engine
