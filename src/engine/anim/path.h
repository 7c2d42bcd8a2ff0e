#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

/// A way through points, walked at constant speed.
class Path {
public:
    static constexpr int resolution = 10;  // straight pieces between two points of a curved path

    Path() = default;
    Path(const std::vector<Vec3>& points, PathType type);

    /// `fraction` of the length, held to 0..1.
    Vec3 PointAt(float fraction) const;
    float Length() const { return distances.empty() ? 0 : distances.back(); }

private:
    void Append(Vec3 point);

    std::vector<Vec3> corners;
    std::vector<float> distances;
};

}  // namespace engine
