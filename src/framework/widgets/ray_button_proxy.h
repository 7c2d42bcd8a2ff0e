#pragma once

#include <functional>

#include "engine/physics/collider.h"
#include "framework/prelude.h"

/// Makes an object of a scene a tap target for the factory camera.
class RayButtonProxy : public Component {
public:
    void OnCreate() override {
        if (!TryGet<Collider>()) node().Add<Collider>().size = {0.1f, 1, 0.45f};
        node().SetLayer("Ray");
    }
    void OnClick() const {
        if (clickAction) clickAction();
    }

    std::function<void()> clickAction;
};
