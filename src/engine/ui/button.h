#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {

/// Takes the presses on its own rectangle and those that bubble up from the images below it. It clicks when the
/// pointer is released over it, unless a scroll view has taken the drag.
class Button : public Component {
public:
    void Load(const Element& element) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFocus(bool focused) override;

    /// Runs the listeners as a tap would; nothing when the button is not interactable.
    void Click();

    /// Called by the pointer router while the finger is on the button.
    void SetPressed(bool value);
    bool IsPressed() const { return pressed; }
    /// The scale that the button is drawn with. The node's own scale is left to tweens and animators.
    Vec2 Squash() const;

    Signal<> onClick;
    bool interactable = true;  // when false it is drawn grey, and swallows presses
    bool greyWhenOff = true;
    bool squashes = true;
    /// It clicks as the finger comes down on it, not as it lifts: a target that flies about may have left a still
    /// finger by then.
    bool clicksOnPress = false;

private:
    float Depression() const;

    bool pressed = false;
    double changedAt = 0;  // real seconds
    float depressionAtChange = 0;
};

}  // namespace engine
