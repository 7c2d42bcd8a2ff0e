#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Font;
class Texture;

/// The glyphs drawn so far, as distance fields: one picture of a glyph serves every size and outline width.
class GlyphAtlas {
public:
    struct Entry {
        const Texture* texture = nullptr;  // none: the glyph is blank
        Vec2 min{0, 0}, max{0, 0};         // ems from the glyph's origin, `reach` included
        Vec2 uvMin{0, 0}, uvMax{0, 0};
    };

    static constexpr int pageSize = 2048;
    static constexpr float texelsPerEm = 56;
    static constexpr float uvPerEm = texelsPerEm / pageSize;
    static constexpr float reach = 0.25f;   // ems outside a glyph that its field covers
    static constexpr float range = 0.375f;  // ems between the texture values 0 and 1

    /// The texture value at a distance in ems inside a glyph's edge (negative: outside).
    static constexpr float ValueAt(float distance) { return (distance + reach) / range; }

    static GlyphAtlas& Instance();

    const Entry& Find(Font& font, std::uint32_t glyph);

private:
    GlyphAtlas();
    ~GlyphAtlas();

    Entry Add(Font& font, std::uint32_t glyph);
    /// Finds room on the last page, or on a new one.
    glm::ivec2 Reserve(glm::ivec2 size);

    std::map<std::pair<const Font*, std::uint32_t>, Entry> entries;
    std::vector<std::unique_ptr<Texture>> pages;
    glm::ivec2 cursor{0, 0};
    int shelfHeight = 0;
};

}  // namespace engine
