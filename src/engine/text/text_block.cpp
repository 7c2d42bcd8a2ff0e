/*
 * Turns a shaped text into lines that fit a box and emits its glyphs as quads. Draw goes through
 * Arrange, which first has EnsureShaped match the glyphs to the text and the font generation, and
 * then reuses the kept arrangement while format and box stay the same. BreakLines does the
 * measuring on every path, with line widths in ems that are multiplied by the font size only for
 * the total. PreferredSize measures into a scratch arrangement, so asking for a size leaves the
 * kept one alone.
 */
#include "engine/text/text_block.h"

#include <algorithm>

#include "engine/render/quad_batch.h"
#include "engine/text/font_set.h"
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

constexpr float capitalHeight = 0.7f;  // ems; lines are centred on their capitals
constexpr float normalLineHeight = 1.22f;
constexpr float tallLineHeight = 1.42f;

constexpr float fitTolerance = 1.001f;  // so that a text fits a box of its own preferred size
constexpr float shrinkStep = 0.96f;
constexpr float smallestShare = 0.15f;  // of the font size
// Above this share of the font size a wrapped text goes on shrinking rather than split a word.
constexpr float splitWordsBelow = 0.5f;
// A text set without wrapping that would shrink below this factor is tried with wrapping too.
constexpr float wrapAnywayBelow = 0.7f;

/// The factor, at most 1, that makes a size fit a box.
float FitFactor(Vec2 size, Vec2 box) {
    float factor = 1;
    for (int axis = 0; axis < 2; ++axis) {
        // The tighter axis decides: 200 by 50 in a box of 100 by 40 gives min(0.5, 0.8) = 0.5.
        if (box[axis] > 0 && size[axis] > box[axis] * fitTolerance) factor = std::min(factor, box[axis] / size[axis]);
    }
    return factor;
}

}  // namespace

void TextBlock::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    shapedGeneration = -1;
}

void TextBlock::EnsureShaped() {
    const int generation = FontSet::Instance().Generation();
    if (shapedGeneration == generation) return;
    shaped = ShapedText::Shape(text);
    shapedGeneration = generation;
    // The lines hold indices into the glyphs just replaced, so they cannot be kept.
    arranged = false;
}

float TextBlock::LineHeight(const TextFormat& format) const {
    return format.lineSpacing * (shaped.tall ? tallLineHeight : normalLineHeight);
}

bool TextBlock::BreakLines(const TextFormat& format, float fontSize, float width, Arrangement& result) const {
    const std::vector<ShapedText::Glyph>& glyphs = shaped.glyphs;
    const float margins = 2 * format.outlineWidth;
    // The limit is in ems, like the advances: a width of 280 at size 28 with an outline of 0.1
    // leaves 10.01 - 0.2 = 9.81.
    const float limit = width * fitTolerance / fontSize - margins;
    bool wordsWhole = true;
    float widest = 0;
    result.lines.clear();

    for (std::size_t begin = 0; begin < glyphs.size();) {
        Line line{begin, begin, 0};
        Line toLastWord = line;
        Line toLastLetter = line;
        float pen = 0;
        for (; line.end < glyphs.size() && !glyphs[line.end].newline; ++line.end) {
            const ShapedText::Glyph& glyph = glyphs[line.end];
            // Both copies hold the line as it was before this glyph, and its width stops at the
            // last visible glyph, so going back to one also drops the spaces before the break.
            if (glyph.startsWord) toLastWord = line;
            if (glyph.startsLetter) toLastLetter = line;
            pen += glyph.advance;
            if (glyph.space) continue;
            // A line keeps at least one letter however narrow the box is, or the outer loop would
            // never advance. With glyphs of 1 em and a limit of 4, "ab cdef" overflows at the d
            // and goes back to the start of "cdef", leaving a width of 2.
            if (width > 0 && pen > limit && toLastLetter.end > begin) {
                wordsWhole = wordsWhole && toLastWord.end > begin;
                line = toLastWord.end > begin ? toLastWord : toLastLetter;
                break;
            }
            line.width = pen;
        }
        result.lines.push_back(line);
        widest = std::max(widest, line.width);
        // A newline belongs to neither line and is stepped over, while a wrapped line continues at
        // the very glyph it broke before. A newline at the end of the text adds no empty line.
        begin = line.end < glyphs.size() && glyphs[line.end].newline ? line.end + 1 : line.end;
    }

    const float height = 1 + (static_cast<float>(result.lines.size()) - 1) * LineHeight(format);
    result.fontSize = fontSize;
    // With no lines the height above would come out negative at normal spacing, 1 - 1.22 = -0.22,
    // so an empty text gets size zero.
    result.size = result.lines.empty() ? Vec2(0) : Vec2(widest + margins, height) * fontSize;
    return wordsWhole;
}

void TextBlock::ShrinkWrapped(const TextFormat& format, Vec2 box, Arrangement& result) const {
    // Each new size can break the lines elsewhere, so sizes are tried one by one, 47 at most. If
    // none passes, the result holds the smallest one tried, and Arrange scales that down the rest
    // of the way.
    for (float share = 1; share > smallestShare; share *= shrinkStep) {
        const bool wordsWhole = BreakLines(format, format.fontSize * share, box.x, result);
        if (FitFactor(result.size, box) == 1 && (wordsWhole || share < splitWordsBelow)) return;
    }
}

Vec2 TextBlock::PreferredSize(const TextFormat& format, float width) {
    EnsureShaped();
    static Arrangement scratch;  // layouts ask every frame; this spares them an allocation
    BreakLines(format, format.fontSize, format.wrap ? width : 0, scratch);
    return scratch.size;
}

const TextBlock::Arrangement& TextBlock::Arrange(const TextFormat& format, Vec2 box) {
    EnsureShaped();
    if (arranged && arrangedFormat == format && arrangedBox == box) return arrangement;
    arranged = true;
    arrangedFormat = format;
    arrangedBox = box;

    if (format.wrap && format.shrink) {
        ShrinkWrapped(format, box, arrangement);
    } else {
        BreakLines(format, format.fontSize, format.wrap ? box.x : 0, arrangement);
    }
    if (!format.shrink) return arrangement;

    const float factor = FitFactor(arrangement.size, box);
    arrangement.fontSize *= factor;
    arrangement.size *= factor;

    // A long translation reads better on two lines than tiny on one, where the box is tall enough for them.
    if (!format.wrap && factor < wrapAnywayBelow && box.y > 0) {
        Arrangement wrapped;
        ShrinkWrapped(format, box, wrapped);
        // ShrinkWrapped may have ended with split words or without a fit, so its final size is
        // broken once more to learn which. The wrapped form wins only with whole words, a real fit
        // and a larger font than the single line got.
        const bool wordsWhole = BreakLines(format, wrapped.fontSize, box.x, wrapped);
        const bool fits = wordsWhole && FitFactor(wrapped.size, box) == 1;
        if (fits && wrapped.fontSize > arrangement.fontSize) arrangement = std::move(wrapped);
    }
    return arrangement;
}

void TextBlock::Draw(QuadBatch& batch, const TextFormat& format, Vec2 min, Vec2 max, Color color, Color outlineColor) {
    if (text.empty() || color.a <= 0) return;
    const Vec2 box = max - min;
    const float size = Arrange(format, box).fontSize;
    const float pixelsPerEm = batch.PixelsPerUnit() * size;
    // Written as a negation so that a NaN size returns here too.
    if (!(pixelsPerEm >= 1)) return;

    const float top = min.y + (box.y - arrangement.size.y) * format.alignment.y + arrangement.size.y;
    // Half an em down lies the middle of the line, and half a capital below that its baseline: (1
    // + 0.7) / 2 = 0.85 ems under the top.
    const float firstBaseline = top - (1 + capitalHeight) / 2 * size;

    const auto drawGlyphs = [&](float swell, const auto& colorOf) {
        // The quads are cut down to what the edge can reach: blending empty pixels is what costs time.
        const float trim = std::max(0.0f, GlyphAtlas::reach - swell - 1 / pixelsPerEm);
        batch.style.edge = GlyphAtlas::ValueAt(-swell);
        batch.style.sharpness = GlyphAtlas::range * pixelsPerEm;
        float baseline = firstBaseline;
        for (const Line& line : arrangement.lines) {
            const float slack = box.x - (line.width + 2 * format.outlineWidth) * size;
            float pen = min.x + slack * format.alignment.x + format.outlineWidth * size;
            for (std::size_t i = line.begin; i < line.end; ++i) {
                const ShapedText::Glyph& glyph = shaped.glyphs[i];
                const Vec2 origin = Vec2(pen, baseline) + glyph.offset * size;
                // The pen moves on before the checks below, so spaces and glyphs without a texture
                // still take up their room.
                pen += glyph.advance * size;
                if (glyph.space) continue;
                const GlyphAtlas::Entry& entry = GlyphAtlas::Instance().Find(*glyph.font, glyph.id);
                if (!entry.texture) continue;
                batch.style.texture = entry.texture;
                batch.AddRect(origin + (entry.min + trim) * size, origin + (entry.max - trim) * size,
                              entry.uvMin + trim * GlyphAtlas::uvPerEm, entry.uvMax - trim * GlyphAtlas::uvPerEm,
                              colorOf(glyph));
            }
            baseline -= LineHeight(format) * size;
        }
    };

    // All outlines go first, so that none covers the letter before it.
    if (format.outlineWidth > 0 && outlineColor.a > 0) {
        // The outline lies under the letters too, so it fades sooner than they do, or they would turn muddy.
        outlineColor.a *= color.a * color.a * batch.style.alpha;
        // Kept half a pixel inside the atlas's reach. Should that half pixel exceed the reach, the
        // clamp to 0 below takes over.
        const float swell = std::min(format.outlineWidth, GlyphAtlas::reach - 0.5f / pixelsPerEm);
        drawGlyphs(std::max(swell, 0.0f), [&](const ShapedText::Glyph&) { return outlineColor; });
    }
    // A glyph with a colour of its own takes only the alpha from the text's colour, so it fades
    // along with the rest.
    drawGlyphs(0, [&](const ShapedText::Glyph& glyph) {
        if (!glyph.color) return color;
        Color marked = *glyph.color;
        marked.a *= color.a;
        return marked;
    });
}

}  // namespace engine
