#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Marks a node as moving: its colliders and those below it set off triggers and report to it. Unless it is kinematic
/// it also follows its velocity, falls, and comes to rest on the tops of static colliders (those with no body), level
/// or sloping. Nothing stops it from the side, and bodies pass through each other.
class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;
    /// Reads `kinematic` and `gravity`.
    void Load(const Element& element) override;

    Vec3 velocity{0};
    bool isKinematic = true;
    bool useGravity = true;
};

}  // namespace engine
