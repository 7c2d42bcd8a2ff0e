/*
 * Maps the tag of a shape element to a reader, which takes the shape's attributes with their
 * defaults and calls the matching Surface function. MeshBuilder looks the reader up by tag and
 * passes it the mean scale and the detail. Readers of round shapes turn these into segment counts
 * through Segments, so that large shapes get more triangles than small ones.
 */
#include "engine/render/model/shapes.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/assets/element.h"
#include "engine/render/attribute_lists.h"

namespace engine {
namespace {

constexpr int fewestSegments = 3;
constexpr int mostSegments = 96;

/// Enough segments for a round thing of that width to look round.
int AutomaticSegments(float diameter, float detail) {
    // The count grows with the square root of the diameter: 0.25 gives 8, 1 gives 16, and 4 would
    // give 32 but stops at 28. Detail is applied after that limit, so 2 can raise it to 56, and a
    // low detail can go below 8, down to 5.
    constexpr float atSizeOne = 16, fewest = 8, most = 28, floorWithDetail = 5;
    const float wanted = std::clamp(atSizeOne * std::sqrt(std::abs(diameter)), fewest, most) * detail;
    return static_cast<int>(std::clamp(std::round(wanted), floorWithDetail, float{mostSegments}));
}

// A count given in the element replaces the automatic one, and scale and detail then have no say.
// It may go down to 3, for shapes that are meant to have corners.
int Segments(const Element& element, float diameter, float detail) {
    return std::clamp(element.Get("segments", AutomaticSegments(diameter, detail)), fewestSegments, mostSegments);
}

Surface ReadEllipsoid(const Element& element, float scale, float detail) {
    const Vec3 size = element.Get("size", Vec3(1));
    const float mean = (size.x + size.y + size.z) / 3;
    return Surface::Ellipsoid(size, element.Get<float>("egg", 0), Segments(element, mean * scale, detail));
}

Surface ReadBox(const Element& element, float scale, float detail) {
    constexpr float bevelShare = 0.12f, largestBevel = 0.05f;
    constexpr float stepsAtRadiusOne = 6, mostSteps = 4;
    const Vec3 size = element.Get("size", Vec3(1));
    // By default the bevel is 12% of the shortest side but at most 0.05: a side of 0.2 gives
    // 0.024, a side of 1 gives 0.05.
    const float round =
        element.Get<float>("round", std::min(largestBevel, bevelShare * std::min({size.x, size.y, size.z})));
    const float steps = std::min(stepsAtRadiusOne * std::sqrt(std::abs(round) * scale), mostSteps) * detail;
    // The steps cover a quarter turn, hence a quarter of the most segments. At least one is
    // needed, as AddArc divides by the number.
    return Surface::Box(size, round, std::clamp(static_cast<int>(std::lround(steps)), 1, mostSegments / 4));
}

// The share only sets the default for the top radius, so a cone with a "top" becomes a blunt one.
// The wider end decides the segments.
Surface ReadTapered(const Element& element, float topShare, float scale, float detail) {
    const float radius = element.Get<float>("radius", 0.5f);
    const float top = element.Get<float>("top", radius * topShare);
    return Surface::Cylinder(radius, top, element.Get<float>("height", 1), element.Get<float>("round", 0),
                             Segments(element, 2 * std::max(radius, top) * scale, detail));
}

Surface ReadCylinder(const Element& element, float scale, float detail) {
    return ReadTapered(element, 1, scale, detail);
}

Surface ReadCone(const Element& element, float scale, float detail) {
    return ReadTapered(element, 0, scale, detail);
}

Surface ReadCapsule(const Element& element, float scale, float detail) {
    const float radius = element.Get<float>("radius", 0.25f);
    return Surface::Capsule(radius, element.Get<float>("height", 1), Segments(element, 2 * radius * scale, detail));
}

Surface ReadTorus(const Element& element, float scale, float detail) {
    constexpr float tubeDetail = 0.75f;
    const float radius = element.Get<float>("radius", 0.5f);
    // Thickness is the full width of the tube, so its half is the tube's radius. The ring's radius
    // runs to the middle of the tube, which makes the outer width 2 * 0.5 + 0.2 = 1.2 by default.
    const float thickness = element.Get<float>("thickness", 0.2f);
    return Surface::Torus(radius, thickness / 2, element.Get<float>("arc", 360),
                          Segments(element, (2 * radius + thickness) * scale, detail),
                          AutomaticSegments(thickness * scale, detail * tubeDetail));
}

Surface ReadLathe(const Element& element, float scale, float detail) {
    const std::vector<Vec2> profile = ReadPoints2(element, "profile");
    if (profile.size() < 2) element.Error("a Lathe needs a profile of at least two points");
    float radius = 0;
    // The x of a profile point is its distance from the axis, so the largest one gives the width.
    for (const Vec2& point : profile) radius = std::max(radius, point.x);
    return Surface::Lathe(profile, Segments(element, 2 * radius * scale, detail));
}

// Takes no account of scale or detail, as the outline itself fixes the number of sides. Points of
// a star are added behind those that are listed.
Surface ReadPrism(const Element& element, float, float) {
    std::vector<Vec2> outline = ReadPoints2(element, "points");
    if (const int tips = std::min(element.Get("star", 0), mostSegments); tips > 0) {
        const float outer = element.Get<float>("radius", 0.5f);
        const float inner = element.Get<float>("inner", outer / 2);
        for (int i = 0; i < 2 * tips; ++i) {
            // Tips and notches alternate, starting with a tip straight up: five tips make ten
            // points, 36 degrees apart.
            const float angle = pi * i / tips;
            outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 == 0 ? outer : inner));
        }
    }
    if (outline.size() < 3) element.Error("a Prism needs at least three points, or a star");
    return Surface::Prism(outline, element.Get<float>("depth", 0.2f), element.Get<float>("round", 0));
}

/// A Catmull-Rom curve through the points.
std::vector<Vec3> Curved(const std::vector<Vec3>& points, int steps) {
    std::vector<Vec3> curve;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // The ends have no neighbour beyond them, so the end point stands in for it.
        const Vec3 a = points[i == 0 ? 0 : i - 1], b = points[i], c = points[i + 1];
        const Vec3 d = points[std::min(i + 2, points.size() - 1)];
        // Stops short of t = 1, which would give c, the start of the next span. Four points at
        // three steps a span make 3 * 3 + 1 = 10 points, with the last one added after the loop.
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

Surface ReadTube(const Element& element, float scale, float detail) {
    constexpr float stepsPerSpan = 3, tubeDetail = 0.8f;
    std::vector<Vec3> path = ReadPoints3(element, "points");
    if (path.size() < 2) element.Error("a Tube needs at least two points");
    // Two points make a straight line, which more steps would not change.
    if (element.Get("smooth", true) && path.size() > 2) {
        path = Curved(path, std::clamp(static_cast<int>(std::lround(stepsPerSpan * detail)), 1, mostSegments));
    }
    const float radius = element.Get<float>("radius", 0.05f);
    // The end radius defaults to the start radius, which gives an even tube. The segments follow
    // the start radius alone.
    return Surface::Tube(path, radius, element.Get<float>("end", radius),
                         Segments(element, 2 * radius * scale, detail * tubeDetail));
}

Surface ReadPlane(const Element& element, float, float) {
    return Surface::Plane(ReadFloorSize(element), element.Get<float>("round", 0));
}

Surface ReadDisc(const Element& element, float scale, float detail) {
    constexpr float discDetail = 1.5f;  // a disc is all outline, and cheap
    const float radius = element.Get<float>("radius", 0.5f);
    return Surface::Disc(radius, Segments(element, 2 * radius * scale, detail * discDetail));
}

}  // namespace

ShapeReader FindShapeReader(std::string_view tag) {
    // The keys are views of string literals, which last as long as the program. Group and Shadow
    // have no entry here; MeshBuilder deals with them itself.
    static const std::map<std::string_view, ShapeReader> readers{
        {"Ellipsoid", ReadEllipsoid}, {"Box", ReadBox},     {"Cylinder", ReadCylinder}, {"Cone", ReadCone},
        {"Capsule", ReadCapsule},     {"Torus", ReadTorus}, {"Lathe", ReadLathe},       {"Prism", ReadPrism},
        {"Tube", ReadTube},           {"Plane", ReadPlane}, {"Disc", ReadDisc}};
    const auto found = readers.find(tag);
    return found == readers.end() ? nullptr : found->second;
}

}  // namespace engine
