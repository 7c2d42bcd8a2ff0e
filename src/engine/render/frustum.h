#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include <glm/matrix.hpp>

#include "engine/core/math.h"

namespace engine {

/// The part of the world that a camera has in view.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * static_cast<std::size_t>(axis)] = rows[3] + rows[axis];
            planes[2 * static_cast<std::size_t>(axis) + 1] = rows[3] - rows[axis];
        }
    }

    /// False only when a box, given in the space of `toWorld`, lies wholly outside.
    bool Touches(Vec3 min, Vec3 max, const Mat4& toWorld) const {
        return std::ranges::all_of(planes, [&](const Vec4& worldPlane) {
            const Vec4 plane = worldPlane * toWorld;
            const Vec3 farthest = glm::max(Vec3(plane) * min, Vec3(plane) * max);
            return farthest.x + farthest.y + farthest.z + plane.w >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;
};

}  // namespace engine
