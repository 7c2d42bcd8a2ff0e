/*
 * Turns marked-up text into a flat list of glyphs with the places where lines may begin. `Shape`
 * parses the marks, picks a font for each character and hands every stretch with one font and no
 * newline to that font. The glyphs that come back name their character, and through that index
 * they get their colour, space flag and break flags.
 */
#include "engine/text/shaped_text.h"

#include <algorithm>

#include "engine/text/font.h"
#include "engine/text/font_set.h"
#include "engine/text/line_breaking.h"
#include "engine/text/rich_text.h"

namespace engine {
namespace {

// These count as Latin letters, so an accent after such a letter is set in the same font.
bool IsCombiningMark(char32_t c) {
    return c >= 0x0300 && c <= 0x036F;
}

bool IsLatinLetter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
           (c >= U'À' && c <= 0x024F && c != U'×' && c != U'÷') || (c >= 0x1E00 && c <= 0x1EFF) || IsCombiningMark(c);
}

bool IsKana(char32_t c) {
    return c >= 0x3040 && c <= 0x30FF;
}

/// The font of each character. A Latin word with one letter that the main font lacks is set wholly in the fallback.
std::vector<Font*> ChooseFonts(std::u32string_view text) {
    FontSet& set = FontSet::Instance();
    std::vector<Font*> fonts(text.size(), &set.Main());
    for (std::size_t begin = 0; begin < text.size();) {
        std::size_t end = begin + 1;
        if (IsLatinLetter(text[begin])) {
            while (end < text.size() && IsLatinLetter(text[end])) ++end;
        }
        for (std::size_t i = begin; i < end; ++i) {
            if (text[i] == U'\n' || set.Main().Has(text[i])) continue;
            // The first missing letter decides for the whole word, and the rest are not checked.
            // If the main font lacks the `ệ` of `Việt`, all four letters get the font found for
            // it.
            std::fill_n(&fonts[begin], end - begin, &set.For(text[i]));
            break;
        }
        begin = end;
    }
    return fonts;
}

}  // namespace

ShapedText ShapedText::Shape(std::string_view richText) {
    ShapedText result;
    const RichText rich = RichText::Parse(richText);
    const std::u32string_view text = rich.characters;
    if (text.empty()) return result;

    const std::vector<Font*> fonts = ChooseFonts(text);
    // Kana marks the text as Japanese, so its Han characters take Japanese forms whatever language
    // is set.
    const std::string language = std::ranges::any_of(text, IsKana) ? "ja" : FontSet::Instance().Language();
    result.tall = std::ranges::any_of(text, IsThai);
    // Empty without Thai, so `tall` must be tested before `thaiWords` is read.
    const std::vector<bool> thaiWords = result.tall ? ThaiWordStarts(text) : std::vector<bool>();
    result.glyphs.reserve(text.size());

    std::vector<Font::Glyph> run;
    run.reserve(text.size());
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        end = begin + 1;
        if (text[begin] == U'\n') {
            // A newline is not shaped: its glyph has no font.
            result.glyphs.emplace_back().newline = true;
            continue;
        }
        while (end < text.size() && text[end] != U'\n' && fonts[end] == fonts[begin]) ++end;

        run.clear();
        fonts[begin]->Shape(text, begin, end, language, run);
        for (std::size_t i = 0; i < run.size(); ++i) {
            const std::size_t at = run[i].character;
            // One character may give several glyphs in a row. A line must not begin between them,
            // so the first alone carries the flags.
            const bool startsLetter = i == 0 || run[i - 1].character != at;
            result.glyphs.push_back({
                .font = fonts[begin],
                .id = run[i].id,
                .advance = run[i].advance,
                .offset = run[i].offset,
                .color = rich.colors[at],
                .space = IsBreakingSpace(text[at]),
                .startsWord = startsLetter && at > 0 &&
                              (CanBreakBetween(text[at - 1], text[at]) || (result.tall && thaiWords[at])),
                .startsLetter = startsLetter,
            });
        }
    }
    return result;
}

}  // namespace engine
