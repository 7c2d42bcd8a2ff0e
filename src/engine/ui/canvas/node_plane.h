#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

class Node;

/// A node's world matrix with its z axis rebuilt from the other two, since flat things often have a z scale of 0.
Mat4 PlaneToWorld(const Node& node);
/// The inverse; none for a node scaled to nothing.
std::optional<Mat4> WorldToPlane(const Node& node);

/// Where a ray meets the plane of a node's rectangle, in the node's space.
std::optional<Vec2> PointOnPlane(const Ray& ray, const Node& node);
bool PassesThrough(const Ray& ray, const Node& node);

}  // namespace engine
