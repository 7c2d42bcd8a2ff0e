#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

/// A dolly for recording footage: the key F slides its node to one side, and R puts it back.
class FollowCamera : public Component {
public:
    /// Reads `targetOffset` and `time`.
    void Load(const Element& element) override;
    void OnCreate() override;
    void OnFrame() override;

private:
    Vec3 targetOffset{5, 0, 0};
    float time = 1;  // seconds
    Vec3 defaultPos{0};
    Tween move;
};
