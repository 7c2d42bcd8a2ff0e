/*
 * Draws a textured band through joints, turned to face the camera; subclasses supply the joints.
 * DrawBand expects them in world space with shares from 0 to 1, and joins neighbouring
 * cross-sections into quads. Width and colour blend from start to end by those shares.
 */
#include "engine/render/effects/ribbon.h"

#include "engine/assets/element.h"
#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/quad_batch.h"
#include "engine/scene/node.h"

namespace engine {

void Ribbon::Load(const Element& element) {
    Drawable::Load(element);
    sprite = element.Get("sprite", sprite);
    width = element.Get<float>("width", width);
    // Falls back to the width just read, so "width" alone gives an even band; endColor follows
    // color in the same way.
    endWidth = element.Get<float>("endWidth", width);
    color = element.Get("color", color);
    endColor = element.Get("endColor", color);
    additive = element.Get("additive", additive);
}

bool Ribbon::Animate(std::string_view field, Vec4 value) {
    // Both ends take the same value, so a "color" track removes any gradient.
    return AnimateColor(color, field, value) && AnimateColor(endColor, field, value);
}

void Ribbon::DrawBand(QuadBatch& batch, std::span<const Joint> joints, bool closed) const {
    if (joints.size() < 2) return;
    const Mat4 nodeToWorld = node().WorldMatrix();
    // Widths are in the node's units, but the joints are already in the world, so the scale is
    // applied by hand and the batch gets an identity transform.
    const float unit = glm::length(Vec3(nodeToWorld[0]));
    const Mat4 cameraAxes = glm::transpose(batch.Viewer().View());
    const Vec3 forward(cameraAxes[2]);

    const Sprite::Region region = sprite ? sprite.Rasterised(1) : Sprite::Region{};
    batch.style.texture = region.texture;
    batch.style.sharpness = 0;
    batch.style.additive = additive;
    batch.SetTransform(Mat4(1));

    // A closed band repeats its first joint at the end.
    const std::size_t last = joints.size() - 1;
    Vec3 side(cameraAxes[1]);
    QuadVertex lastLeft, lastRight;
    for (std::size_t i = 0; i <= last; ++i) {
        const auto& [position, along] = joints[i];
        // With 5 joints in a closed band, joint 0 equals joint 4, so its neighbour before is joint
        // 3 and that of joint 4 after is joint 1. At an open end the joint stands in for its own
        // neighbour and adds no direction.
        const Vec3 before = joints[i > 0 ? i - 1 : (closed ? last - 1 : 0)].position;
        const Vec3 after = joints[i < last ? i + 1 : (closed ? 1 : last)].position;
        const Vec3 heading = UnitOr(position - before, Vec3(0)) + UnitOr(after - position, Vec3(0));
        // At right angles to both the view and the band. If the band points along the view or
        // doubles back, there is no such direction and the last side is kept.
        side = UnitOr(glm::cross(forward, heading), side);

        // At a bend the band reaches further out, so that it keeps its width on both sides of the joint.
        const float mitre = before == position || after == position ? 1 : 2 / std::max(glm::length(heading), 1.0f);
        // Half the width to each side. In a right-angled bend the heading has length 1.41, so the
        // mitre is 2 / 1.41 = 1.41; it cannot exceed 2, however sharp the bend.
        const Vec3 reach = side * (std::lerp(width, endWidth, along) * mitre * unit / 2);
        const Color shown = Lerp(color, endColor, along);
        const float u = std::lerp(region.uvMin.x, region.uvMax.x, along);
        const QuadVertex left{position + reach, {u, region.uvMax.y}, shown};
        const QuadVertex right{position - reach, {u, region.uvMin.y}, shown};
        // The first joint has nothing to connect to, so n joints make n - 1 quads.
        if (i > 0) batch.AddQuad(lastLeft, left, right, lastRight);
        lastLeft = left;
        lastRight = right;
    }
    batch.SetTransform(nodeToWorld);
}

}  // namespace engine
