/*
 * Maps between a node's plane and the world, and finds where a ray meets that plane. The normal is
 * the cross product of the node's first two axes, so its length is the world area of a local unit
 * square, and a tiny one marks a node scaled to nothing.
 */
#include "engine/ui/canvas/node_plane.h"

#include <cmath>

#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float smallestArea = 1e-12f;  // of a square local unit, in the world

Vec3 NormalOf(const Mat4& matrix) {
    return glm::cross(Vec3(matrix[0]), Vec3(matrix[1]));
}

}  // namespace

Mat4 PlaneToWorld(const Node& node) {
    Mat4 matrix = node.WorldMatrix();
    const Vec3 normal = NormalOf(matrix);
    // With a unit normal as third axis, a node whose depth scale is 0 can still be inverted.
    if (glm::length(normal) >= smallestArea) matrix[2] = Vec4(glm::normalize(normal), 0);
    return matrix;
}

std::optional<Mat4> WorldToPlane(const Node& node) {
    const Mat4 matrix = PlaneToWorld(node);
    if (glm::length(NormalOf(matrix)) < smallestArea) return std::nullopt;
    return glm::inverse(matrix);
}

std::optional<Vec2> PointOnPlane(const Ray& ray, const Node& node) {
    const Mat4 matrix = node.WorldMatrix();
    const Vec3 normal = NormalOf(matrix);
    const float approach = glm::dot(normal, ray.direction);
    if (std::abs(approach) < smallestArea) return std::nullopt;

    const Vec3 start = ray.origin - Vec3(matrix[3]);
    const float distance = -glm::dot(normal, start) / approach;
    if (distance < 0) return std::nullopt;
    const Vec3 point = start + ray.direction * distance;
    // Solves for both coordinates even when the axes are skewed. With axes (2, 0, 0) and (0, 4,
    // 0), the point (1, 2, 0) gives 32 and 32, and divided by 64 that is (0.5, 0.5).
    const Vec2 scaled(glm::dot(glm::cross(point, Vec3(matrix[1])), normal),
                      glm::dot(glm::cross(Vec3(matrix[0]), point), normal));
    return scaled / glm::dot(normal, normal);
}

bool PassesThrough(const Ray& ray, const Node& node) {
    const std::optional<Vec2> point = PointOnPlane(ray, node);
    if (!point) return false;
    const Rect rect = node.LocalRect();
    // The upper edges are left out, so rectangles that share an edge do not both claim it.
    return point->x >= rect.min.x && point->x < rect.max.x && point->y >= rect.min.y && point->y < rect.max.y;
}

}  // namespace engine
