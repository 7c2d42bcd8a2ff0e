#pragma once

#include "engine/scene/component.h"
#include "framework/prelude.h"

/// Spins its node about its forward axis, like the rays behind a prize.
class LightBg : public Component {
public:
    void Load(const Element& element) override { element.Read("speed", speed); }
    void OnFrame() override {
        const Vec3 angles = node().LocalEuler();
        node().SetLocalEuler({angles.x, angles.y, angles.z + speed * Clock::Delta()});
    }

    float speed = 20;  // degrees a second, anticlockwise
};
