/*
 * Draws a sprite or a plain rectangle, whole or filled in part. Draw decides whether there is
 * anything to show, shapes the rectangle and picks one of three ways to draw. A linear fill clips
 * what DrawWhole draws, while a radial fill builds its own triangles. Load and Animate only set
 * the fields that Draw reads.
 */
#include "engine/ui/image.h"

#include <utility>

#include "engine/render/quad_batch.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Image::FillFrom> fillNames[] = {
    {"left", Image::FillFrom::Left},           {"right", Image::FillFrom::Right},
    {"bottom", Image::FillFrom::Bottom},       {"top", Image::FillFrom::Top},
    {"clockwise", Image::FillFrom::Clockwise}, {"anticlockwise", Image::FillFrom::Anticlockwise},
};

}  // namespace

void Image::Load(const Element& element) {
    Graphic::Load(element);
    element.Read("fill", fill);
    element.Read("borderScale", borderScale);
    element.Read("keepAspect", keepAspect);
    element.Read("tiled", tiled);
    element.Read("additive", additive);

    if (const std::string* name = element.Find("fillFrom")) {
        const auto* known = std::ranges::find(fillNames, *name, [](const auto& entry) { return entry.first; });
        if (known != std::end(fillNames)) {
            fillFrom = known->second;
        } else {
            element.Error("unknown fillFrom \"" + *name + "\"");
        }
    }

    const std::string name = element.Text("sprite");
    // Only an image without a sprite name is plain; a name that finds no sprite shows nothing.
    plain = name.empty();
    sprite = Sprite::Find(name);
    // With coinciding anchors and no size delta the node would have no area, so it takes the
    // sprite's size. A size given in the template is left alone.
    if (node().SizeDelta() == Vec2(0) && node().AnchorMin() == node().AnchorMax()) SetNativeSize();
}

bool Image::Animate(std::string_view field, Vec4 value) {
    if (field != "fill") return Graphic::Animate(field, value);
    fill = value.x;
    return true;
}

void Image::SetNativeSize() {
    if (sprite) node().SetSize(sprite.Size());
}

void Image::Draw(QuadBatch& batch) {
    // A sprite may also be assigned from code, and from the first draw with one the image no
    // longer counts as plain.
    if (sprite) plain = false;
    Rect rect = node().LocalRect();
    if ((!sprite && !plain) || color.a <= 0 || !(fill > 0) || rect.Size().x <= 0 || rect.Size().y <= 0) return;

    if (sprite && keepAspect) {
        // The smaller scale makes the sprite fit both ways: 100 by 50 in a rectangle of 200 by 200
        // has scales 2 and 4, and is drawn 200 by 100 in the middle.
        const Vec2 scales = rect.Size() / sprite.Size();
        const Vec2 half = sprite.Size() * std::min(scales.x, scales.y) / 2.0f;
        rect = {rect.Centre() - half, rect.Centre() + half};
    }
    // Grey that the batch already carries is kept, whereas additive is set afresh for each image.
    batch.style.grey = batch.style.grey || grey;
    batch.style.additive = additive;

    if (fill >= 1) {
        DrawWhole(batch, rect.min, rect.max);
    } else if (fillFrom == FillFrom::Clockwise || fillFrom == FillFrom::Anticlockwise) {
        DrawRadialFill(batch, rect.min, rect.max);
    } else {
        DrawLinearFill(batch, rect.min, rect.max);
    }
}

void Image::DrawWhole(QuadBatch& batch, Vec2 min, Vec2 max) const {
    if (sprite && tiled) {
        // The number of repeats need not be whole: a sprite 100 wide at a scale of 1.5 repeats
        // twice over a width of 300. Since v is 0 at the top, tiles start at the top left and are
        // cut at the right and bottom.
        const Vec2 tiles = (max - min) / (sprite.Size() * borderScale);
        batch.style.texture = sprite.Tiled();
        batch.AddRect(min, max, {0, tiles.y}, {tiles.x, 0}, color);
    } else if (sprite && sprite.Slice().Any() && !keepAspect) {
        batch.AddSlicedSprite(sprite, min, max, color, borderScale);
    } else {
        batch.AddSprite(sprite, min, max, color);
    }
}

void Image::DrawLinearFill(QuadBatch& batch, Vec2 min, Vec2 max) const {
    const int axis = fillFrom == FillFrom::Left || fillFrom == FillFrom::Right ? 0 : 1;
    // Keeps the side that the fill grows from in place and moves the opposite one.
    const auto partOfLength = [&](float length) {
        Rect part{min, max};
        if (fillFrom == FillFrom::Left || fillFrom == FillFrom::Bottom) {
            part.max[axis] = min[axis] + length;
        } else {
            part.min[axis] = max[axis] - length;
        }
        return part;
    };

    const float whole = max[axis] - min[axis];
    const Sprite::Border border = sprite ? sprite.Slice() : Sprite::Border{};
    // The length that the two borders along the axis need, below which a sliced bar would have no
    // room for its ends.
    const float ends = borderScale * (axis == 0 ? border.left + border.right : border.top + border.bottom);
    // A sliced bar is drawn shorter rather than cut, so that it keeps its round end for as long as it has room for it.
    const Rect drawn = partOfLength(ends > 0 && !keepAspect ? std::min(std::max(whole * fill, ends), whole) : whole);
    // With ends of 40 on a bar of 200, a fill of 0.5 draws a bar of 100 that just fits the clip. A
    // fill of 0.1 draws 40 and clips it to 20. Without borders the whole picture is drawn and the
    // clip does all the cutting.
    const Rect shown = partOfLength(whole * fill);
    batch.PushClip(shown.min, shown.max);
    DrawWhole(batch, drawn.min, drawn.max);
    batch.PopClip();
}

void Image::DrawRadialFill(QuadBatch& batch, Vec2 min, Vec2 max) const {
    const Sprite::Region region = sprite ? batch.UseSprite(sprite, max - min) : Sprite::Region{};
    const auto vertexAt = [&](Vec2 fromCentre) {
        // Maps -1 to 1 from the centre onto 0 to 1 across the rectangle. Position and texture use
        // the same share, so the picture stays in place as the fill changes.
        const Vec2 share = fromCentre / 2.0f + 0.5f;
        return QuadVertex{Vec3(glm::mix(min, max, share), 0), glm::mix(region.uvMin, region.uvMax, share), color};
    };
    // Turns count from the top. Dividing by the larger component pushes the direction out to the
    // edge: an eighth of a turn gives (1, 1), the top right corner.
    const auto rimAt = [&](float turns) {
        const float angle = 2 * pi * (fillFrom == FillFrom::Clockwise ? turns : -turns);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        return vertexAt(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    // Within an eighth of a turn the rim of a rectangle is straight.
    constexpr float eighth = 0.125f;
    // A fill of 0.3 makes triangles ending at 0.125, 0.25 and 0.3. Steps of an eighth put a vertex
    // on each corner passed, which a longer triangle would cut off.
    for (float from = 0; from < fill; from += eighth) {
        batch.AddTriangle(vertexAt({0, 0}), rimAt(from), rimAt(std::min(from + eighth, fill)));
    }
}

}  // namespace engine
