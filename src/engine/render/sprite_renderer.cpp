/*
 * Draws one sprite as a sliced quad in the node's space, or turned like the viewer's node when it
 * is a billboard, optionally clipped to a world rectangle.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/quad_batch.h"

namespace engine {

void SpriteRenderer::Load(const Element& element) {
    Drawable::Load(element);
    element.Read("sprite", sprite);
    element.Read("color", color);
    element.Read("alpha", color.a);
    element.Read("pixelsPerUnit", pixelsPerUnit);
    if (Vec2 size; element.Read("drawSize", size)) drawSize = size;
    element.Read("origin", origin);
    element.Read("flipX", flipX);
    element.Read("flipY", flipY);
    element.Read("billboard", billboard);
    element.Read("additive", additive);
}

void SpriteRenderer::Draw(QuadBatch& batch) {
    if (!sprite) return;
    if (mask) {
        // The mask is in world coordinates, so the clip is pushed under the identity before the
        // node's transform is set.
        batch.SetTransform(Mat4(1));
        batch.PushClip(mask->min, mask->max);
    }
    batch.SetTransform(billboard ? Compose(node().Position(), batch.Viewer().node().Rotation(), node().WorldScale())
                                 : node().WorldMatrix());
    batch.style.additive = additive;

    // A negative size mirrors about the origin: with width 2 and origin 0.25, x runs from -0.5 to
    // 1.5, or flipped from 0.5 to -1.5.
    const Vec2 size = Size() * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
    batch.AddSlicedSprite(sprite, -origin * size, (1.0f - origin) * size, color, 1 / pixelsPerUnit);
    if (mask) batch.PopClip();
}

}  // namespace engine
