#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_buffer_t;
struct hb_font_t;

namespace engine {

/// One installed font file. All lengths are in ems, so nothing here depends on the size that text is drawn at.
class Font {
public:
    struct Glyph {
        std::uint32_t id = 0;
        std::size_t character = 0;  // index of the first character that it stands for
        float advance = 0;
        Vec2 offset{0, 0};
    };

    /// A closed loop of straight edges.
    using Contour = std::vector<Vec2>;

    /// A file that cannot be read gives a font without characters.
    Font(std::string file, int faceIndex);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Has(char32_t character) const;

    /// Appends the glyphs of the characters [begin, end) of a text. The language picks regional letter forms.
    void Shape(std::u32string_view text, std::size_t begin, std::size_t end, const std::string& language,
               std::vector<Glyph>& glyphs);

    std::vector<Contour> Outline(std::uint32_t glyph);

private:
    std::string file;
    int faceIndex;
    float unitsPerEm = 1;

    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = nullptr;
    FT_LibraryRec_* library = nullptr;  // opened with the first outline
    FT_FaceRec_* face = nullptr;
};

}  // namespace engine
