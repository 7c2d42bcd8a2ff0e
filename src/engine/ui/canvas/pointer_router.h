#pragma once

#include "engine/core/handle.h"
#include "engine/ui/pointer_area.h"

namespace engine {

class Button;
class ScrollView;

/// Turns the pointer's presses, moves and releases into clicks, drags and scrolling.
class PointerRouter {
public:
    /// Reads this frame's input.
    void Update();

private:
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release();
    void StartScrollingWhenDragged();
    void LetGoOfButton();

    bool down = false;
    PointerEvent event;

    Handle<Button> button;
    Handle<PointerArea> area;
    Handle<ScrollView> scrollView;
    bool scrolling = false;
};

}  // namespace engine
