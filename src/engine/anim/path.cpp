/*
 * Flattens points into straight pieces and records the distance walked up to each corner. PointAt
 * searches those distances, so equal fractions cover equal lengths however the points are spaced.
 */
#include "engine/anim/path.h"

namespace engine {

Path::Path(const std::vector<Vec3>& points, PathType type) {
    const int last = static_cast<int>(points.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        Append(points[i]);
        if (type == PathType::Linear || i == last) continue;
        // The end points stand in for their own missing neighbours.
        const Vec3 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1], d = points[std::min(i + 2, last)];
        // Piece 0 is the point itself, already appended, so three curved points make 21 corners.
        for (int piece = 1; piece < resolution; ++piece) {
            const float t = static_cast<float>(piece) / resolution;
            Append(b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
}

void Path::Append(Vec3 point) {
    distances.push_back(corners.empty() ? 0 : Length() + glm::distance(corners.back(), point));
    corners.push_back(point);
}

Vec3 Path::PointAt(float fraction) const {
    if (corners.empty()) return Vec3(0);
    const float distance = Clamp01(fraction) * Length();
    // The next corner is strictly further on, so repeated points are passed over and the division
    // is not by zero. At the full length there is none, and the last corner is returned.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances, distance) - distances.begin());
    if (next == corners.size()) return corners.back();
    return Lerp(corners[next - 1], corners[next],
                (distance - distances[next - 1]) / (distances[next] - distances[next - 1]));
}

}  // namespace engine
