#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Walks its node to a destination in straight lines, turning to face the way. Nothing can keep it from arriving.
class SteeringAgent : public Component {
public:
    /// Reads `speed` and `angularSpeed`.
    void Load(const Element& element) override;
    void OnFrame() override;

    void SetDestination(Vec3 point) { SetRoute({point}); }
    /// Through each of the points in turn.
    void SetRoute(std::vector<Vec3> points) { route = std::move(points); }
    bool HasPath() const { return !route.empty(); }
    void ResetPath() { route.clear(); }
    /// Jumps there and forgets the route.
    void Warp(Vec3 point);

    float speed = 3.5f;        // units a second
    float angularSpeed = 240;  // degrees a second
    bool isStopped = false;

private:
    std::vector<Vec3> route;
};

}  // namespace engine
