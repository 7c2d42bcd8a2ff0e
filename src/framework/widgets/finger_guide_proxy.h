#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace engine {
class Trail;
}

/// Moves its child "hand" along a figure eight: clockwise round the left circle, then back round the right one.
class FingerGuideProxy : public Component {
public:
    /// Reads `speed` and `radius`.
    void Load(const Element& element) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void SwitchCircle(float startAngle);

    float speed = 7.5f;  // degrees a second
    float radius = 50;
    Handle<Node> teachRT;
    Handle<Trail> trailRenderer;

    float curAngle = 0;
    Vec2 circleCenter{0};
    float dir = -1;
};
