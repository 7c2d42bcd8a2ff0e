/*
 * Each frame turns the node towards the first point of its route and moves it there, dropping the
 * point once reached.
 */
#include "engine/physics/steering_agent.h"

#include "engine/core/clock.h"

namespace engine {

void SteeringAgent::Load(const Element& element) {
    element.Read("speed", speed);
    element.Read("angularSpeed", angularSpeed);
}

void SteeringAgent::OnFrame() {
    if (isStopped || route.empty()) return;
    const Vec3 from = node().Position(), way = route.front() - from;
    // A way straight up or down has no heading, so the node keeps its own.
    if (std::hypot(way.x, way.z) > 1e-3f) {
        const float yaw = node().Euler().y, turn = DeltaAngle(yaw, Degrees(std::atan2(way.x, way.z)));
        node().SetEuler({0, yaw + MoveTowards(0.f, turn, angularSpeed * Clock::Delta()), 0});
    }
    const Vec3 to = MoveTowards(from, route.front(), speed * Clock::Delta());
    node().SetPosition(to);
    // What is left of this frame's step is not spent on the next point.
    if (to == route.front()) route.erase(route.begin());
}

void SteeringAgent::Warp(Vec3 point) {
    node().SetPosition(point);
    ResetPath();
}

}  // namespace engine
