#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Font;

/// A text turned into glyphs, not yet broken into lines. Lengths are in ems.
struct ShapedText {
    struct Glyph {
        Font* font = nullptr;
        std::uint32_t id = 0;  // 0: no font has the character
        float advance = 0;
        Vec2 offset{0, 0};
        std::optional<Color> color;

        bool space = false;
        bool newline = false;
        bool startsWord = false;    // a line may begin here
        bool startsLetter = false;  // a line may begin here when a word is wider than a whole line
    };

    static ShapedText Shape(std::string_view richText);

    std::vector<Glyph> glyphs;
    bool tall = false;  // marks are stacked above and below the letters, so lines need more room
};

}  // namespace engine
