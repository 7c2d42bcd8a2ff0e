/*
 * Turns a list of points into world-space joints, each with its share of the way, and leaves the
 * drawing to DrawBand.
 */
#include "engine/render/effects/line.h"

#include "engine/assets/element.h"
#include "engine/render/attribute_lists.h"
#include "engine/render/geometry.h"
#include "engine/scene/node.h"

namespace engine {

void Line::Load(const Element& element) {
    Ribbon::Load(element);
    points = ReadPoints3(element, "points");
    worldSpace = element.Get("space", Space::Local) == Space::World;
    closed = element.Get("closed", closed);
}

void Line::Draw(QuadBatch& batch) {
    // Also keeps size() - 1 below from wrapping around on an empty list.
    if (points.size() < 2) return;
    const Mat4 toWorld = worldSpace ? Mat4(1) : node().WorldMatrix();
    const std::size_t spans = closed ? points.size() : points.size() - 1;
    std::vector<Joint> joints;
    // Four closed points make 4 spans and 5 joints: the remainder brings the last back to point 0,
    // with share 1. Shares count spans, not length.
    for (std::size_t i = 0; i <= spans; ++i) {
        joints.push_back({Transformed(toWorld, points[i % points.size()]), static_cast<float>(i) / spans});
    }
    DrawBand(batch, joints, closed);
}

}  // namespace engine
