#include "engine/ui/button.h"

#include "engine/core/clock.h"
#include "engine/ui/active_list.h"

namespace engine {
namespace {

constexpr float pressTime = 0.06f;  // seconds
constexpr float reboundTime = 0.28f;
constexpr float widthLost = 0.05f;
constexpr float heightLost = 0.11f;
constexpr float backdropSize = 600;  // a button this big each way is a backdrop, and would show its edges if squashed

}  // namespace

void Button::Load(const Element& element) {
    element.Read("interactable", interactable);
    element.Read("greyWhenOff", greyWhenOff);
    element.Read("squash", squashes);
    element.Read("clicksOnPress", clicksOnPress);
}

void Button::OnEnable() {
    ActiveList<Button>::Add(this);
}

void Button::OnDisable() {
    ActiveList<Button>::Remove(this);
    pressed = false;
    depressionAtChange = 0;
}

void Button::OnFocus(bool focused) {
    // The host lifts the finger when the game loses focus, and that must not buy anything.
    if (!focused) SetPressed(false);
}

void Button::Click() {
    if (interactable) onClick.Emit();
}

void Button::SetPressed(bool value) {
    if (pressed == value) return;
    // Even the quickest tap rebounds from all the way down.
    depressionAtChange = value ? Depression() : 1;
    changedAt = Clock::RealTime();
    pressed = value;
}

float Button::Depression() const {
    const auto elapsed = static_cast<float>(Clock::RealTime() - changedAt);
    if (pressed) return Lerp(depressionAtChange, 1.0f, elapsed / pressTime);
    const float t = Clamp01(elapsed / reboundTime);
    return depressionAtChange * (1 - t) * std::cos(1.5f * pi * t);
}

Vec2 Button::Squash() const {
    const Vec2 size = node().Size();
    if (!squashes || std::min(size.x, size.y) >= backdropSize) return Vec2(1);
    return 1.0f - Vec2(widthLost, heightLost) * Depression();
}

}  // namespace engine
