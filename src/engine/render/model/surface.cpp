/*
 * Builds the points, normals and triangles of the basic shapes. Most start from a list of Edges, a
 * flat line with its outward normals, which Revolve turns round the y axis, Flat lays on the
 * ground, or Box and Prism repeat in rings. JoinRings then connects neighbouring rings, and
 * AddTriangle drops the triangles that have collapsed. Winding is not uniform between shapes:
 * MeshBuilder::AddSurface turns each triangle by its normals, so the normals must point outwards.
 * Facet may be called on a finished surface to give it flat faces.
 */
#include "engine/render/model/surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/render/geometry.h"

namespace engine {
namespace {

constexpr float fullTurn = 2 * pi;
constexpr float quarterTurn = pi / 2;
constexpr float creaseCosine = 0.62f;  // outlines that turn by more than about 50 degrees keep a sharp edge
constexpr float tiny = 1e-6f;
constexpr float smallestArea = 1e-7f;  // triangles below this are the collapsed ones at poles and creases

/// A point of a flat outline with the direction that faces outwards.
struct Edge {
    Vec2 position;
    Vec2 normal;
};

Vec2 Direction(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

// Positive when b points to the left of a, that is, counter-clockwise from it.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The normal to the right of the way from one point to another.
Vec2 Outward(Vec2 from, Vec2 to) {
    // The right is the outside only on a counter-clockwise outline: the way from (0, 0) to (1, 0)
    // gives (0, -1). The two points must differ, or there is no direction to normalise.
    return glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

// Compares neighbours in the list only; the last point is not checked against the first.
void DropRepeats(std::vector<Vec2>& outline) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < tiny; };
    outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
}

/// Adds one smooth point, or two where the outline has a crease.
void AddCorner(std::vector<Edge>& edges, Vec2 position, Vec2 before, Vec2 after) {
    // A right angle has a dot product of 0 and so gets two points, each with the normal of its own
    // side. Below the limit the sum of the normals cannot be zero.
    if (glm::dot(before, after) > creaseCosine) {
        edges.push_back({position, glm::normalize(before + after)});
    } else {
        edges.push_back({position, before});
        edges.push_back({position, after});
    }
}

void AddTriangle(Surface& surface, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 origin = surface.points[a].position;
    const Vec3 area = glm::cross(surface.points[b].position - origin, surface.points[c].position - origin);
    // The cross product's length is twice the triangle's area.
    if (glm::length(area) > smallestArea) surface.indices.insert(surface.indices.end(), {a, b, c});
}

/// Treats all points so far as rings of `columns` points and joins each ring to the next.
void JoinRings(Surface& surface, std::uint32_t columns) {
    // Ends one ring early, as the last has no next one. The surface must hold nothing but whole
    // rings at this point, so faces that need points of their own are added after the call.
    for (std::uint32_t ring = 0; ring + columns < surface.points.size(); ring += columns) {
        for (std::uint32_t column = 0; column < columns; ++column) {
            const std::uint32_t a = ring + column;
            // The last column joins up with the first, so a ring needs no repeated point at its
            // seam.
            const std::uint32_t b = ring + (column + 1) % columns;
            AddTriangle(surface, a, b, b + columns);
            AddTriangle(surface, a, b + columns, a + columns);
        }
    }
}

/// Fills a counter-clockwise outline whose points start at index `first`, by cutting off one corner after another.
void Fill(Surface& surface, const std::vector<Vec2>& outline, std::uint32_t first) {
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    // Gives up once every remaining corner has been refused in a row, which can happen when an
    // outline crosses itself; the rest then stays unfilled. Each cut starts the count afresh.
    for (std::size_t at = 0, refused = 0; left.size() >= 3 && refused < left.size(); at = (at + 1) % left.size()) {
        const std::size_t middle = (at + 1) % left.size();
        const std::uint32_t ia = left[at], ib = left[middle], ic = left[(at + 2) % left.size()];
        const Vec2 a = outline[ia], b = outline[ib], c = outline[ic];
        const auto inside = [&](std::uint32_t index) {
            const Vec2 p = outline[index];
            return index != ia && index != ib && index != ic && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        // A corner can be cut off if it bulges outwards and no other remaining point lies in its
        // triangle or on the edge. Straight corners are refused too.
        if (Cross(b - a, c - b) <= 0 || std::ranges::any_of(left, inside)) {
            ++refused;
            continue;
        }
        AddTriangle(surface, first + ia, first + ib, first + ic);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(middle));
        refused = 0;
    }
}

// Takes x as the distance from the axis and y as the height. A profile point on the axis becomes a
// ring of points in one place, and the triangles that collapse there are dropped.
Surface Revolve(const std::vector<Edge>& profile, int segments) {
    Surface surface;
    for (const auto& [position, normal] : profile) {
        for (int i = 0; i < segments; ++i) {
            // Half a step round, so that four segments give a pyramid with its sides on the axes.
            const Vec2 out = Direction(fullTurn * (i + 0.5f) / segments);
            surface.points.push_back(
                {{out.x * position.x, position.y, out.y * position.x}, {out.x * normal.x, normal.y, out.y * normal.x}});
        }
    }
    JoinRings(surface, segments);
    return surface;
}

// Adds both ends, so `steps` + 1 edges, and needs at least one step. A radius of 0 puts them all
// in one place with different normals, which is how sharp edges are made here.
void AddArc(std::vector<Edge>& edges, Vec2 centre, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const Vec2 normal = Direction(std::lerp(from, to, static_cast<float>(i) / steps));
        edges.push_back({centre + normal * radius, normal});
    }
}

/// A rectangle with round corners, counter-clockwise.
std::vector<Edge> RoundedRectangle(Vec2 half, float round, int steps) {
    std::vector<Edge> edges;
    for (int corner = 0; corner < 4; ++corner) {
        const float from = corner * quarterTurn;
        // The middle of the quarter turn tells which corner it belongs to: 45 degrees gives (1,
        // 1), 135 degrees gives (-1, 1).
        const Vec2 side = glm::sign(Direction(from + quarterTurn / 2));
        AddArc(edges, side * (half - round), round, from, from + quarterTurn, steps);
    }
    return edges;
}

Surface Flat(const std::vector<Edge>& outline) {
    Surface surface;
    for (const Edge& edge : outline) surface.points.push_back({{edge.position.x, 0, edge.position.y}, {0, 1, 0}});
    // A fan from the first point, which fills convex outlines only.
    for (std::uint32_t i = 2; i < outline.size(); ++i) AddTriangle(surface, 0, i - 1, i);
    return surface;
}

}  // namespace

Surface Surface::Ellipsoid(Vec3 size, float egg, int segments) {
    constexpr float ringsPerSegment = 0.6f;
    constexpr float fullTaper = 0.3f;
    const float taper = egg * fullTaper;
    std::vector<Edge> profile;
    // 16 segments make 10 rings from pole to pole; very low counts still get 3.
    const int rings = std::max(3, static_cast<int>(segments * ringsPerSegment + 0.5f));
    AddArc(profile, {0, 0}, 1, -quarterTurn, quarterTurn, rings);
    for (auto& [position, normal] : profile) {
        // A positive egg narrows the top and widens the bottom: with 1 the factor goes from 1.3 at
        // the bottom to 0.7 at the top.
        const float width = 1 - taper * position.y;
        // This is the slope of the tapered curve and needs the x of the plain circle, so it must
        // come before x is narrowed.
        normal.y = position.y * width + taper * position.x * position.x;
        position.x *= width;
    }
    Surface surface = Revolve(profile, segments);
    for (auto& [position, normal] : surface.points) {
        position *= size / 2.0f;
        // Normals scale by the inverse of the size. Multiplying by the other two sides gives the
        // same direction without dividing by a side that may be 0.
        normal = UnitOr(normal * Vec3(size.y * size.z, size.x * size.z, size.x * size.y), normal);
    }
    return surface;
}

Surface Surface::Box(Vec3 size, float round, int steps) {
    const Vec3 half = glm::abs(size) / 2.0f;
    const Vec2 halfFloor(half.x, half.z);
    // The corners may be rounder than a thin slab's rim can be.
    const float corner = std::max(0.0f, std::min({round, half.x, half.z}));
    // The rim is at most as round as the corners, so moving the outline inwards cannot carry it
    // past a corner's centre. A slab 0.04 high with a round of 0.1 has corners of 0.1 and a rim of
    // 0.02.
    const float rim = std::min(corner, half.y);
    const int rimSteps = rim > 0 ? steps : 1;
    // Corners much rounder than the rim show more, so they get twice the steps.
    const std::vector<Edge> outline = RoundedRectangle(halfFloor, corner, corner > 2 * rim ? 2 * steps : rimSteps);

    std::vector<Edge> profile;  // x: how far inside the outline
    // From the bottom's downward normal to the side's level one; the second arc goes on from there
    // to the top.
    AddArc(profile, {-rim, rim - half.y}, rim, -quarterTurn, 0, rimSteps);
    AddArc(profile, {-rim, half.y - rim}, rim, 0, quarterTurn, rimSteps);

    Surface surface;
    for (const Edge& level : profile) {
        for (const Edge& edge : outline) {
            const Vec2 at = edge.position + edge.normal * level.position.x;
            const Vec2 out = edge.normal * level.normal.x;
            surface.points.push_back({{at.x, level.position.y, at.y}, {out.x, level.normal.y, out.y}});
        }
    }
    const auto columns = static_cast<std::uint32_t>(outline.size());
    JoinRings(surface, columns);
    // The first and last rings already have vertical normals, so the bottom and top can reuse
    // their points.
    for (const std::uint32_t first : {0u, static_cast<std::uint32_t>(surface.points.size()) - columns}) {
        for (std::uint32_t i = 2; i < columns; ++i) AddTriangle(surface, first, first + i - 1, first + i);
    }
    return surface;
}

Surface Surface::Cylinder(float bottomRadius, float topRadius, float height, float round, int segments) {
    constexpr int rimSteps = 2;
    const float half = height / 2;
    // The angle by which the side's normal tilts upwards: 0 for an even cylinder, about 27 degrees
    // for a cone of radius 0.5 and height 1.
    const float slope = std::atan2(bottomRadius - topRadius, height);
    std::vector<Edge> profile{{{0, -half}, {0, -1}}};
    const auto addRim = [&](float radius, float side, float from, float to) {
        const float rim = std::max(0.0f, std::min({round, radius, half}));
        // Without rounding, one step leaves two edges in one place, one with the cap's normal and
        // one with the side's, and so a sharp edge.
        AddArc(profile, {radius - rim, side * (half - rim)}, rim, from, to, rim > 0 ? rimSteps : 1);
    };
    addRim(bottomRadius, -1, -quarterTurn, slope);
    addRim(topRadius, 1, slope, quarterTurn);
    profile.push_back({{0, half}, {0, 1}});
    return Revolve(profile, segments);
}

Surface Surface::Capsule(float radius, float height, int segments) {
    // The height includes both round ends: a radius of 0.25 and a height of 1 leave 0.25 of
    // straight side either way from the middle. A height too small for the ends gives a sphere.
    const float straight = std::max(0.0f, height / 2 - radius);
    const int steps = std::max(2, segments / 4);
    std::vector<Edge> profile;
    AddArc(profile, {0, -straight}, radius, -quarterTurn, 0, steps);
    AddArc(profile, {0, straight}, radius, 0, quarterTurn, steps);
    return Revolve(profile, segments);
}

Surface Surface::Lathe(std::vector<Vec2> profile, int segments) {
    if (profile.size() < 2) return {};
    // An open profile is led to the axis at both ends, which closes the solid. One that ends
    // exactly where it starts is a loop and keeps its hole.
    if (profile.front() != profile.back()) {
        profile.insert(profile.begin(), Vec2(0, profile.front().y));
        profile.emplace_back(0, profile.back().y);
    }
    // Also removes the added point where the profile was on the axis already. Outward relies on
    // there being no repeats.
    DropRepeats(profile);
    if (profile.size() < 2) return {};
    if (SignedArea(profile) < 0) std::ranges::reverse(profile);

    std::vector<Edge> edges;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        // An end point has a neighbour on one side only, so both of its normals come from that one
        // stretch.
        const std::size_t before = std::max<std::size_t>(i, 1);
        const std::size_t after = std::min(i + 1, profile.size() - 1);
        AddCorner(edges, profile[i], Outward(profile[before - 1], profile[before]),
                  Outward(profile[after - 1], profile[after]));
    }
    return Revolve(edges, segments);
}

Surface Surface::Torus(float radius, float tubeRadius, float arc, int segments, int tubeSegments) {
    const float share = std::abs(arc) / 360;
    // A full ring closes on itself and can be revolved; a part of one is bent as a tube, which has
    // round ends.
    if (share >= 1) {
        std::vector<Edge> profile;
        AddArc(profile, {radius, 0}, tubeRadius, 0, fullTurn, tubeSegments);
        return Revolve(profile, segments);
    }
    // The segments are those of a full ring, so 24 of them at 90 degrees leave 6 steps.
    const int steps = std::max(4, static_cast<int>(std::ceil(segments * share)));
    std::vector<Vec3> path;
    for (int i = 0; i <= steps; ++i) {
        const Vec2 at = Direction(Radians(arc) * i / steps) * radius;
        path.emplace_back(at.x, 0, at.y);
    }
    return Tube(path, tubeRadius, tubeRadius, tubeSegments);
}

Surface Surface::Tube(const std::vector<Vec3>& path, float startRadius, float endRadius, int segments) {
    Surface surface;
    if (path.size() < 2) return surface;
    Vec3 across(0);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const bool first = i == 0, last = i + 1 == path.size();
        // A missing neighbour or a repeated point adds nothing, and the other side alone sets the
        // direction.
        const Vec3 in = first ? Vec3(0) : UnitOr(path[i] - path[i - 1], Vec3(0));
        const Vec3 out = last ? Vec3(0) : UnitOr(path[i + 1] - path[i], Vec3(0));
        // Halfway between the two directions, so that the ring lies on the bend's mitre. Where the
        // path turns straight back they cancel out, and up is used.
        const Vec3 along = UnitOr(in + out, {0, 1, 0});
        // Carrying the last ring's orientation along keeps the hose from twisting.
        across = UnitOr(across - along * glm::dot(across, along), AnyPerpendicular(along));
        // Goes by the number of the point, not by length: the second of three points is halfway
        // between the radii.
        const float radius = std::lerp(startRadius, endRadius, static_cast<float>(i) / (path.size() - 1));

        const auto addRing = [&](float latitude) {
            // Latitude 0 is the ring round the path point itself. Others lie on a sphere about
            // that point, narrower by the cosine and moved along the path by the sine.
            const Vec2 tilt = Direction(latitude);
            for (int k = 0; k < segments; ++k) {
                const Vec2 around = Direction(fullTurn * k / segments) * tilt.x;
                const Vec3 normal = across * around.x + glm::cross(along, across) * around.y + along * tilt.y;
                surface.points.push_back({path[i] + normal * radius, normal});
            }
        };
        // Round caps: a pole and a ring at 45 degrees before the first ring, and the reverse after
        // the last. They reach one radius beyond the path.
        if (first) std::ranges::for_each(std::array{-quarterTurn, -quarterTurn / 2}, addRing);
        addRing(0);
        if (last) std::ranges::for_each(std::array{quarterTurn / 2, quarterTurn}, addRing);
    }
    JoinRings(surface, segments);
    return surface;
}

Surface Surface::Prism(std::vector<Vec2> outline, float depth, float bevel) {
    constexpr float sharpestMitre = 0.25f;
    DropRepeats(outline);
    // A repeated closing point would leave an edge without length, and so without a normal.
    if (outline.size() > 1 && glm::distance(outline.front(), outline.back()) < tiny) outline.pop_back();
    if (outline.size() < 3) return {};
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    const float half = std::abs(depth) / 2;
    bevel = std::clamp(bevel, 0.0f, half);

    std::vector<Edge> rim;
    std::vector<Vec2> face, faceOfRim;
    for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 before = Outward(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = Outward(outline[i], outline[(i + 1) % count]);
        // Moves the corner in so that both of its sides shift by the bevel; at a right angle that
        // is one bevel along each normal. The lower limit keeps needle-sharp tips from moving much
        // too far.
        face.push_back(outline[i] - (before + after) * bevel / std::max(1 + glm::dot(before, after), sharpestMitre));
        AddCorner(rim, outline[i], before, after);
        // A creased corner has two rim points, and both are paired with the same face point, so
        // all rings have equally many columns.
        faceOfRim.resize(rim.size(), face.back());
    }

    Surface surface;
    const auto addFaceRing = [&](float side) {
        for (Vec2 at : faceOfRim) surface.points.push_back({Vec3(at, side * half), {0, 0, side}});
    };
    // The rings must follow each other from back to front: face, rim, rim, face. Without a bevel
    // the rims already reach the full depth.
    if (bevel > 0) addFaceRing(-1);
    for (const float z : {bevel - half, half - bevel}) {
        for (const Edge& edge : rim) surface.points.push_back({Vec3(edge.position, z), Vec3(edge.normal, 0)});
    }
    if (bevel > 0) addFaceRing(1);
    // Has to come before the faces below, whose points are not rings.
    JoinRings(surface, static_cast<std::uint32_t>(rim.size()));

    for (const float side : {-1.0f, 1.0f}) {
        const auto first = static_cast<std::uint32_t>(surface.points.size());
        for (Vec2 at : face) surface.points.push_back({Vec3(at, side * half), {0, 0, side}});
        // Filled by cutting corners rather than as a fan, since outlines such as a star are not
        // convex.
        Fill(surface, face, first);
    }
    return surface;
}

Surface Surface::Plane(Vec2 size, float round) {
    constexpr int cornerSteps = 6;
    const Vec2 half = glm::abs(size) / 2.0f;
    round = std::max(0.0f, std::min({round, half.x, half.y}));
    // A square corner needs one step, as its arc has no radius.
    return Flat(RoundedRectangle(half, round, round > 0 ? cornerSteps : 1));
}

Surface Surface::Disc(float radius, int segments) {
    std::vector<Edge> outline;
    AddArc(outline, {0, 0}, radius, 0, fullTurn, segments);
    // The full turn ends where it began, so the last point repeats the first.
    outline.pop_back();
    return Flat(outline);
}

void Surface::Facet() {
    std::vector<Point> faceted;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Point a = points[indices[i]], b = points[indices[i + 1]], c = points[indices[i + 2]];
        Vec3 normal = UnitOr(glm::cross(b.position - a.position, c.position - a.position), a.normal);
        // Keeps to the side of the old normals, because the winding does not tell which one is
        // outside.
        if (glm::dot(normal, a.normal + b.normal + c.normal) < 0) normal = -normal;
        for (const Point& corner : {a, b, c}) faceted.push_back({corner.position, normal});
    }
    points = std::move(faceted);
    // Each triangle now has three points of its own, stored in order, so the indices simply count
    // up.
    std::iota(indices.begin(), indices.end(), 0u);
}

}  // namespace engine
