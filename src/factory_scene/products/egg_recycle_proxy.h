#pragma once

#include <functional>

#include "engine/physics/collider.h"
#include "framework/prelude.h"

/// The trigger at a carton: reports each product that enters it, once.
class EggRecycleProxy : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        other.SetEnabled(false);
        if (recycleAction) recycleAction(other.node());
    }

    std::function<void(Node&)> recycleAction;
};
