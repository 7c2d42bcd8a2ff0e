/*
 * Draws glyphs into texture pages as distance fields, once per font and glyph. `Find` returns the
 * stored entry or has `Add` make it: take the outline, widen its box by `reach`, compute the
 * field, turn it into bytes and copy it to the place that `Reserve` gives. Pages fill shelf by
 * shelf, and `cursor` and `shelfHeight` describe the last page alone.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <limits>

#include "engine/render/texture.h"
#include "engine/text/distance_field.h"
#include "engine/text/font.h"
#include "engine/text/font_set.h"

namespace engine {
namespace {

constexpr float mainFontSwell = 0.008f;  // ems; its boldest cut is lighter than the fallbacks' and the art's lines

}  // namespace

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas& GlyphAtlas::Instance() {
    // Never destroyed: its textures must not be released after the GL context has gone.
    static GlyphAtlas* instance = new GlyphAtlas;
    return *instance;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(Font& font, std::uint32_t glyph) {
    // Blank glyphs are stored too, so their outline is not asked for again. Later additions to a
    // map do not move its entries, so returned references stay valid.
    const auto [place, isNew] = entries.try_emplace({&font, glyph});
    if (isNew) place->second = Add(font, glyph);
    return place->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(Font& font, std::uint32_t glyph) {
    std::vector<Font::Contour> contours = font.Outline(glyph);
    if (contours.empty()) return {};

    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Font::Contour& contour : contours) {
        for (const Vec2& point : contour) {
            low = glm::min(low, point - reach);
            high = glm::max(high, point + reach);
        }
    }
    for (Font::Contour& contour : contours) {
        for (Vec2& point : contour) point = (point - low) * texelsPerEm;
    }

    const glm::ivec2 size(glm::ceil((high - low) * texelsPerEm));
    const std::vector<float> field = DistanceField(contours, size.x, size.y, reach * texelsPerEm);
    std::vector<std::uint8_t> texels(field.size());
    const float swell = &font == &FontSet::Instance().Main() ? mainFontSwell : 0;
    std::ranges::transform(field, texels.begin(), [swell](float distance) {
        // Without swell, the edge itself gets 0.25 / 0.375, stored as 170; 0.125 ems inside it is
        // 255, and 0.25 ems outside it is 0.
        return static_cast<std::uint8_t>(std::clamp(ValueAt(distance / texelsPerEm + swell), 0.0f, 1.0f) * 255 + 0.5f);
    });

    const glm::ivec2 corner = Reserve(size);
    // `Reserve` may add a page, so the last page is looked up after it.
    pages.back()->Update(corner.x, corner.y, size.x, size.y, texels.data());
    const Vec2 uvMin = Vec2(corner) / static_cast<float>(pageSize);
    return {pages.back().get(), low, high, uvMin, uvMin + (high - low) * uvPerEm};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    // With the cursor at 2000, a glyph 62 wide would end at 2062, past 2048, so it opens a new
    // shelf beyond the tallest glyph of this one.
    if (cursor.x + size.x > pageSize) {
        cursor = {0, cursor.y + shelfHeight};
        shelfHeight = 0;
    }
    if (pages.empty() || cursor.y + size.y > pageSize) {
        pages.push_back(std::make_unique<Texture>(pageSize, pageSize, Texture::Format::OneChannel));
        cursor = {0, 0};
        shelfHeight = 0;
    }
    const glm::ivec2 corner = cursor;
    cursor.x += size.x;
    shelfHeight = std::max(shelfHeight, size.y);
    return corner;
}

}  // namespace engine
