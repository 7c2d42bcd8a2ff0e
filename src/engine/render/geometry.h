#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include <glm/matrix.hpp>

#include "engine/core/math.h"

namespace engine {

/// The vector at length 1, or `fallback` when it has no direction.
inline Vec3 UnitOr(Vec3 vector, Vec3 fallback) {
    constexpr float shortest = 1e-20f;
    const float squared = glm::dot(vector, vector);
    return squared > shortest ? vector / std::sqrt(squared) : fallback;
}

inline Vec3 AnyPerpendicular(Vec3 unit) {
    return glm::normalize(glm::cross(unit, std::abs(unit.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
}

inline Vec3 Transformed(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix[0]) * point.x + Vec3(matrix[1]) * point.y + Vec3(matrix[2]) * point.z + Vec3(matrix[3]);
}

/// Whether a matrix turns shapes inside out.
inline bool Mirrors(const Mat4& matrix) {
    return glm::dot(glm::cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0;
}

/// What a matrix does to normals, up to their length. Unlike an inverse, it exists for flattened shapes too.
inline glm::mat3 NormalMatrix(const Mat4& matrix) {
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    return glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (Mirrors(matrix) ? -1.0f : 1.0f);
}

/// Positive for a counter-clockwise outline.
inline float SignedArea(std::span<const Vec2> outline) {
    float twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        twice += outline[i].x * next.y - outline[i].y * next.x;
    }
    return twice / 2;
}

/// Rectangles of the view's pixels that opaque shapes drawn later paint over, and how the world falls on them.
struct CoveredPixels {
    Mat4 viewProjection{1};
    Vec2 pixels{1};  // the size of the view
    std::span<const Rect> rectangles;

    /// Where a point of the world falls on the view, in pixels; a point behind the eye falls nowhere.
    Vec2 At(Vec3 world) const {
        const Vec4 clip = viewProjection * Vec4(world, 1);
        if (clip.w <= 0) return Vec2(std::nanf(""));
        return (Vec2(clip) / clip.w + 1.0f) * pixels / 2.0f;
    }
    /// Whether the box around points on the view lies wholly within one rectangle, so that nothing of a shape with
    /// those corners would show.
    bool Hide(std::span<const Vec2> points) const {
        if (rectangles.empty() || points.empty()) return false;
        Rect box{points[0], points[0]};
        for (const Vec2& point : points) {
            if (std::isnan(point.x)) return false;
            box = {glm::min(box.min, point), glm::max(box.max, point)};
        }
        return std::ranges::any_of(rectangles, [&](const Rect& rect) {
            return box.min.x >= rect.min.x && box.min.y >= rect.min.y && box.max.x <= rect.max.x &&
                   box.max.y <= rect.max.y;
        });
    }
};

inline std::array<std::uint8_t, 4> PackColor(float red, float green, float blue, float alpha) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(red), byte(green), byte(blue), byte(alpha)};
}

}  // namespace engine
