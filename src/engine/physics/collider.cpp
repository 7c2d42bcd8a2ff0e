/*
 * Enters each collider in the physics lists for as long as it lives, and tests rays against it. A
 * ray is first carried into the shape's own space, where a box is a cube from -1 to 1 and an
 * ellipsoid a ball of radius 1. Size, centre and the node's turning are thus dealt with once,
 * before either test.
 */
#include "engine/physics/collider.h"

#include <limits>

#include "engine/physics/physics.h"

namespace engine {
namespace {

// Both take a ray in the space where the shape reaches from -1 to 1.

std::optional<float> EnterBox(Vec3 origin, Vec3 direction) {
    // The latest entry and the earliest exit over the three axes; the ray hits if it enters before
    // it leaves. From -3 in direction 1, an axis gives 2 and 4.
    float enter = -std::numeric_limits<float>::infinity(), leave = -enter;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            // Parallel to these two faces: outside them it can never hit, inside them they set no
            // limit.
            if (std::abs(origin[axis]) > 1) return std::nullopt;
            continue;
        }
        const float a = (-1 - origin[axis]) / direction[axis], b = (1 - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> EnterBall(Vec3 origin, Vec3 direction) {
    const float speedSquared = glm::dot(direction, direction);
    const float nearest = -glm::dot(origin, direction) / speedSquared;
    const Vec3 miss = origin + direction * nearest;
    // Steps back from the nearest point by half the chord: from three away, straight at the ball,
    // 3 - 1 = 2.
    const float enter = nearest - std::sqrt((1 - glm::dot(miss, miss)) / speedSquared);
    return enter >= 0 ? std::optional(enter) : std::nullopt;  // a miss gives "not a number"
}

Vec3 ToShape(const Collider& collider, Vec3 point) {
    // The lower limit keeps a flat box from dividing by zero.
    return (collider.node().WorldToLocal(point) - collider.centre) / glm::max(collider.size * 0.5f, Vec3(1e-4f));
}

}  // namespace

Collider::Collider() {
    Physics::Colliders().push_back(this);
}

Collider::~Collider() {
    std::erase(Physics::Colliders(), this);
}

void Collider::Load(const Element& element) {
    element.Read("box", size);
    element.Read("centre", centre);
    element.Read("round", round);
    element.Read("trigger", isTrigger);
}

void Collider::OnDisable() {
    Physics::ForgetContacts(*this);
}

Bounds Collider::WorldBounds() const {
    return Bounds{centre - size * 0.5f, centre + size * 0.5f}.Transformed(node().WorldMatrix());
}

std::optional<float> Collider::Intersect(const Ray& ray) const {
    // Left unnormalized, so that the distance found still counts in lengths of the ray's own
    // direction.
    const Vec3 origin = ToShape(*this, ray.origin), direction = ToShape(*this, ray.At(1)) - origin;
    return round ? EnterBall(origin, direction) : EnterBox(origin, direction);
}

}  // namespace engine
