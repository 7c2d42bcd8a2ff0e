/*
 * Polls the input once per Update and carries one press at a time from Press through Move to
 * Release. Press picks the button, area and scroll view that the hit node bubbles to, and later
 * moves go to these rather than to whatever lies under the pointer by then. A drag past the
 * threshold takes the press from the button and gives it to a scroll view. The wheel counts only
 * while nothing is pressed.
 */
#include "engine/ui/canvas/pointer_router.h"

#include <utility>

#include "engine/core/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas/bubbling.h"
#include "engine/ui/interface.h"
#include "engine/ui/press_hold.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

constexpr float dragThreshold = 14;  // design units

template <class T>
bool IsUsable(const Handle<T>& component) {
    return component && component->Running();
}

}  // namespace

void PointerRouter::Update() {
    const Vec2 position = Input::Position();
    if (Input::Pressed()) Press(position);
    if (down) Move(position);
    if (down && !Input::Held()) Release();
    if (!down && Input::Wheel() != 0) {
        if (ScrollView* view = BubbleTo<ScrollView>(Interface::HitAt(position))) view->Wheel(Input::Wheel());
    }
}

void PointerRouter::Press(Vec2 position) {
    LetGoOfButton();
    down = true;
    event = {.position = position, .pressPosition = position};

    const Node* hit = Interface::HitAt(position);
    if (PressHold::Holds(hit)) hit = nullptr;
    button = BubbleTo<Button>(hit);
    area = BubbleTo<PointerArea>(hit);
    scrollView = BubbleTo<ScrollView>(hit);
    scrolling = false;

    if (button && !button->interactable) button = nullptr;
    if (button) button->SetPressed(true);
    if (scrollView) scrollView->StopMovement();
    if (area) area->onDown.Emit(event);
    if (button && button->clicksOnPress) {
        // LetGoOfButton clears the member, so a copy is kept for the click. With the member empty,
        // Release will not click a second time.
        const Handle<Button> pressed = button;
        LetGoOfButton();
        pressed->Click();
    }
}

void PointerRouter::Move(Vec2 position) {
    event.delta = position - event.position;
    event.position = position;
    if (!IsUsable(button)) LetGoOfButton();
    if (event.delta == Vec2(0)) return;

    if (IsUsable(scrollView)) {
        if (!scrolling) StartScrollingWhenDragged();
        if (scrolling) scrollView->Drag(position);
    }
    if (button && Input::Held()) button->SetPressed(Interface::ButtonAt(position) == button.Ptr());
    if (IsUsable(area)) area->onDrag.Emit(event);
}

void PointerRouter::StartScrollingWhenDragged() {
    // Both points are converted before subtracting, so the threshold is the same on every screen:
    // at two pixels per design unit, 14 units are 28 pixels.
    const Vec2 moved =
        glm::abs(Interface::ScreenToCanvas(event.position) - Interface::ScreenToCanvas(event.pressPosition));
    if (glm::length(moved) < dragThreshold) return;

    // Of nested views, the innermost that moves in this direction takes the drag.
    ScrollView* view = scrollView.Ptr();
    while (view && !(moved.x > moved.y ? view->horizontal : view->vertical)) {
        view = BubbleTo<ScrollView>(view->node().Parent());
    }
    if (!view) return;

    scrollView = view;
    scrolling = true;
    LetGoOfButton();
    // The drag starts from where the pointer was before this move; Move then passes on the present
    // position.
    view->BeginDrag(event.position - event.delta);
}

void PointerRouter::Release() {
    down = false;
    if (std::exchange(scrolling, false) && scrollView) scrollView->EndDrag();

    const Handle<Button> pressed = button;
    // This is settled before LetGoOfButton resets the pressed state. The click itself comes last,
    // and since listeners of onUp may have disabled the button, it is checked again.
    const bool clicks = pressed && pressed->IsPressed() && Interface::ButtonAt(event.position) == pressed.Ptr();
    LetGoOfButton();
    if (area) area->onUp.Emit(event);
    if (clicks && IsUsable(pressed)) pressed->Click();
}

void PointerRouter::LetGoOfButton() {
    if (button) button->SetPressed(false);
    button = nullptr;
}

}  // namespace engine
