#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class RigidBody;

struct RayHit {
    Handle<Collider> collider;
    Handle<Node> node;
    Vec3 point;
    float distance;
};

/// Queries over the colliders that are running, and the step that moves bodies and sets off triggers.
class Physics {
public:
    static constexpr float gravity = 9.81f;  // units a second, a second, downwards

    /// The nearest hit. `layers` comes from `Layers::Mask`.
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layers = Layers::all);
    /// Every hit, nearest first.
    static std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layers = Layers::all);

    /// Called by the frame loop. Bodies move every frame, not in fixed steps, so that they glide.
    static void Step(float seconds);

private:
    friend class Collider;
    friend class RigidBody;

    static std::vector<Collider*>& Colliders();
    static std::vector<RigidBody*>& Bodies();
    static void ForgetContacts(const Collider& collider);
};

}  // namespace engine
