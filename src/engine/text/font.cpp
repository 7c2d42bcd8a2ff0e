/*
 * Reads one font file through two libraries: HarfBuzz tells which characters it has and turns text
 * into placed glyphs, and FreeType gives the outlines. The HarfBuzz objects are made with the
 * font, FreeType's when an outline is first asked for. `FT_Outline_Decompose` walks an outline and
 * calls `flattenerSteps`, which pass the points to a `Flattener` that collects straight edges.
 * Both libraries give font units here, so dividing by `unitsPerEm` makes ems.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Turns the curves of a glyph into short straight edges.
struct Flattener {
    static constexpr float edgeLength = 0.03f;  // ems

    static Flattener& Of(void* user) { return *static_cast<Flattener*>(user); }

    Vec2 Point(const FT_Vector* point) const {
        return Vec2(static_cast<float>(point->x), static_cast<float>(point->y)) / unitsPerEm;
    }
    Vec2 Last() const { return contours.back().back(); }

    int Cubic(Vec2 b, Vec2 c, Vec2 d) {
        const Vec2 a = Last();
        const float length = glm::distance(a, b) + glm::distance(b, c) + glm::distance(c, d);
        // The way over the control points is never shorter than the curve, so there are enough
        // steps. A length of 0.1 gives ceil(3.33) = 4 of them: three points between the ends, then
        // `d`.
        const int steps = std::max(2, static_cast<int>(std::ceil(length / edgeLength)));
        for (int step = 1; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const float u = 1 - t;
            contours.back().push_back(u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d);
        }
        contours.back().push_back(d);
        return 0;
    }
    int Conic(Vec2 control, Vec2 to) {
        // A quadratic curve equals the cubic one whose control points lie two thirds of the way
        // from its ends to `control`.
        return Cubic((Last() + 2.0f * control) / 3.0f, (to + 2.0f * control) / 3.0f, to);
    }

    float unitsPerEm;
    std::vector<Font::Contour> contours;
};

constexpr FT_Outline_Funcs flattenerSteps{
    .move_to =
        [](const FT_Vector* to, void* user) {
            Flattener& self = Flattener::Of(user);
            self.contours.push_back({self.Point(to)});
            return 0;
        },
    .line_to =
        [](const FT_Vector* to, void* user) {
            Flattener& self = Flattener::Of(user);
            // With the control point halfway, a line is cut into even short edges as well.
            // `IsBuried` judges an edge by its middle, and a long one may be covered in part.
            return self.Conic((self.Last() + self.Point(to)) / 2.0f, self.Point(to));
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
            Flattener& self = Flattener::Of(user);
            return self.Conic(self.Point(control), self.Point(to));
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
            Flattener& self = Flattener::Of(user);
            return self.Cubic(self.Point(first), self.Point(second), self.Point(to));
        },
    .shift = 0,
    .delta = 0,
};

}  // namespace

Font::Font(std::string fontFile, int index) : file(std::move(fontFile)), faceIndex(index) {
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* shapingFace = hb_face_create(blob, static_cast<unsigned>(faceIndex));
    unitsPerEm = static_cast<float>(hb_face_get_upem(shapingFace));
    shaper = hb_font_create(shapingFace);
    buffer = hb_buffer_create();
    // The font holds its own reference to the face, and the face to the blob, so these can go.
    hb_face_destroy(shapingFace);
    hb_blob_destroy(blob);
}

Font::~Font() {
    hb_buffer_destroy(buffer);
    hb_font_destroy(shaper);
    // This frees `face` as well.
    if (library) FT_Done_FreeType(library);
}

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper, character, &glyph);
}

void Font::Shape(std::u32string_view text, std::size_t begin, std::size_t end, const std::string& language,
                 std::vector<Glyph>& glyphs) {
    hb_buffer_clear_contents(buffer);
    // Clearing also resets the content type, which `hb_buffer_add` does not set and shaping relies
    // on.
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The cluster is the index in the whole text, not in this stretch, so callers can look up
    // `Glyph::character` in `text` directly.
    for (std::size_t i = begin; i < end; ++i) hb_buffer_add(buffer, text[i], static_cast<unsigned>(i));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string(language.c_str(), -1));
    // Fills in what is still unset, here the script.
    hb_buffer_guess_segment_properties(buffer);

    // Joined letters such as "fi" turn into a blot under a thick outline.
    static constexpr hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                              HB_FEATURE_GLOBAL_END};
    hb_shape(shaper, buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    for (unsigned i = 0; i < count; ++i) {
        const Vec2 offset(static_cast<float>(places[i].x_offset), static_cast<float>(places[i].y_offset));
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, static_cast<float>(places[i].x_advance) / unitsPerEm,
                          offset / unitsPerEm});
    }
}

std::vector<Font::Contour> Font::Outline(std::uint32_t glyph) {
    // A file that FreeType cannot open leaves `library` set and `face` null, so it is not tried
    // again and its outlines come back empty.
    if (!library && FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), faceIndex, &face) != 0) {
        face = nullptr;
    }
    if (!face || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return {};
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return {};

    Flattener flattener{unitsPerEm, {}};
    FT_Outline_Decompose(&face->glyph->outline, &flattenerSteps, &flattener);
    return std::move(flattener.contours);
}

}  // namespace engine
