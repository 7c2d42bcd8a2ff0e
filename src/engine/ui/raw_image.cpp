/*
 * Covers the node's rectangle with the whole texture in the graphic's colour; it can turn the
 * batch's grey on but not off.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/quad_batch.h"
#include "engine/render/render_texture.h"

namespace engine {

void RawImage::Draw(QuadBatch& batch) {
    if (!texture) return;
    const Rect rect = node().LocalRect();
    batch.style.texture = texture.get();
    batch.style.grey = batch.style.grey || grey;
    batch.AddRect(rect.min, rect.max, {0, 0}, {1, 1}, color);
}

}  // namespace engine
