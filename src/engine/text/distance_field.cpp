/*
 * Measures how far each cell of a grid lies from the edge of a shape, with the sign telling inside
 * from outside. `DistanceField` cuts the loops into edges, skips those buried under another
 * stroke, and lets the rest lower the squared distances around them. A sweep along each row then
 * takes the roots and sets the signs by winding number. The sweep needs the buried edges too, as
 * they still change the count.
 */
#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Edge {
    Vec2 from, to;

    /// +1 or -1 when the edge crosses the level `y` upwards or downwards, else 0.
    int Crossing(float y) const { return static_cast<int>(to.y > y) - static_cast<int>(from.y > y); }
    // Needs an edge that `Crossing` reports: a level one would divide by zero.
    float XAt(float y) const { return from.x + (y - from.y) / (to.y - from.y) * (to.x - from.x); }
};

bool IsInside(const std::vector<Edge>& edges, Vec2 point) {
    int winding = 0;
    for (const Edge& edge : edges) {
        // An end exactly on the level counts as below it, so a loop that passes through a corner
        // there is counted once.
        const int crossing = edge.Crossing(point.y);
        if (crossing != 0 && edge.XAt(point.y) < point.x) winding += crossing;
    }
    return winding != 0;
}

/// Where strokes overlap, an edge of one runs through the other and is no edge of the shape.
bool IsBuried(const std::vector<Edge>& edges, const Edge& edge) {
    constexpr float probeDistance = 0.05f;
    const Vec2 along = glm::normalize(edge.to - edge.from);
    const Vec2 aside = Vec2(along.y, -along.x) * probeDistance;
    // The middle speaks for the whole edge, so this holds for short edges.
    const Vec2 middle = (edge.from + edge.to) / 2.0f;
    return IsInside(edges, middle + aside) && IsInside(edges, middle - aside);
}

void LowerSquaredDistances(const Edge& edge, int width, int height, float reach, std::vector<float>& field) {
    const glm::ivec2 first = glm::max(glm::ivec2(glm::min(edge.from, edge.to) - reach), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::max(edge.from, edge.to) + reach), {width - 1, height - 1});
    const Vec2 along = edge.to - edge.from;
    // The dot product with this is the place along the edge as a fraction. For an edge from (0, 0)
    // to (4, 0) it is (0.25, 0), so a cell centre at (3, 1) gives 0.75 and a gap of (0, 1).
    const Vec2 projector = along / glm::dot(along, along);
    for (int y = first.y; y <= last.y; ++y) {
        float* row = field.data() + static_cast<std::ptrdiff_t>(y) * width;
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 cell = Vec2(x, y) + 0.5f - edge.from;
            const Vec2 gap = cell - along * std::clamp(glm::dot(cell, projector), 0.0f, 1.0f);
            row[x] = std::min(row[x], glm::dot(gap, gap));
        }
    }
}

}  // namespace

std::vector<float> DistanceField(const std::vector<std::vector<Vec2>>& contours, int width, int height, float reach) {
    std::vector<Edge> edges;
    for (const std::vector<Vec2>& contour : contours) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const Edge edge{contour[i], contour[(i + 1) % contour.size()]};
            // Repeated points are dropped: an edge without length would divide by zero in the
            // functions above.
            if (edge.from != edge.to) edges.push_back(edge);
        }
    }

    // Cells that no edge comes near keep this value, which caps the distance at `reach`.
    std::vector<float> field(static_cast<std::size_t>(width * height), reach * reach);
    for (const Edge& edge : edges) {
        if (!IsBuried(edges, edge)) LowerSquaredDistances(edge, width, height, reach, field);
    }

    std::vector<std::pair<float, int>> crossings;
    for (int y = 0; y < height; ++y) {
        const float level = static_cast<float>(y) + 0.5f;
        crossings.clear();
        for (const Edge& edge : edges) {
            if (const int crossing = edge.Crossing(level)) crossings.emplace_back(edge.XAt(level), crossing);
        }
        std::ranges::sort(crossings);

        float* row = field.data() + static_cast<std::ptrdiff_t>(y) * width;
        auto next = crossings.begin();
        int winding = 0;
        for (int x = 0; x < width; ++x) {
            for (; next != crossings.end() && next->first < static_cast<float>(x) + 0.5f; ++next) {
                winding += next->second;
            }
            row[x] = winding != 0 ? std::sqrt(row[x]) : -std::sqrt(row[x]);
        }
    }
    return field;
}

}  // namespace engine
