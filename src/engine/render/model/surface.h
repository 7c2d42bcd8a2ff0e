#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The bare triangles of one shape, centred on the origin with y as its axis. Triangles may wind either way: the
/// normals say which side is outside.
struct Surface {
    struct Point {
        Vec3 position;
        Vec3 normal;
    };

    /// `size` holds the three diameters; `egg` (0 to 1) narrows the top.
    static Surface Ellipsoid(Vec3 size, float egg, int segments);
    /// Edges are rounded with radius `round`, in `steps` facets.
    static Surface Box(Vec3 size, float round, int steps);
    static Surface Cylinder(float bottomRadius, float topRadius, float height, float round, int segments);
    /// `height` includes the two caps.
    static Surface Capsule(float radius, float height, int segments);
    /// Turns (radius, y) points about the y axis and closes open ends. Sharp turns of the profile stay sharp.
    static Surface Lathe(std::vector<Vec2> profile, int segments);
    /// Lies flat; an `arc` below 360 degrees runs from +x towards +z.
    static Surface Torus(float radius, float tubeRadius, float arc, int segments, int tubeSegments);
    /// A hose through the points, its radius going from `startRadius` to `endRadius`, with round ends.
    static Surface Tube(const std::vector<Vec3>& path, float startRadius, float endRadius, int segments);
    /// An outline in x and y, which need not be convex, extruded along z with edges cut back by `bevel`.
    static Surface Prism(std::vector<Vec2> outline, float depth, float bevel);
    /// Faces up; corners are rounded with radius `round`.
    static Surface Plane(Vec2 size, float round);
    /// Faces up.
    static Surface Disc(float radius, int segments);

    /// Gives every triangle its own normal, for a chiselled look.
    void Facet();

    std::vector<Point> points;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
