#pragma once

#include <array>

#include <glm/matrix.hpp>

#include "engine/core/math.h"

namespace engine {

/// The part of the world that a camera has in view.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = rows[3] + rows[axis];
            planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// False only when a box, given in the space of `toWorld`, lies wholly outside.
    bool Touches(Vec3 min, Vec3 max, const Mat4& toWorld) const {
        for (const Vec4& worldPlane : planes) {
            const Vec4 plane = worldPlane * toWorld;
            const Vec3 farthest = glm::max(Vec3(plane) * min, Vec3(plane) * max);
            if (farthest.x + farthest.y + farthest.z + plane.w < 0) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes;
};

}  // namespace engine
