/*
 * Checks the text pipeline stage by stage: marked-up UTF-8 becomes characters with colours, these
 * become glyphs with fonts, lines break by the rules of each script, a block is fitted into its
 * box, and outlines become a distance field. Each test makes its own input, apart from a shared
 * table of sentences in Latin, Cyrillic, Chinese, Japanese, Korean and Thai script.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/assets/element.h"
#include "engine/text/distance_field.h"
#include "engine/text/font_set.h"
#include "engine/text/line_breaking.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_block.h"

namespace engine {
namespace {

// The order matters: the one-font test picks the Vietnamese sentence as `sentences[3]`, so new
// sentences belong at the end.
constexpr const char* sentences[] = {
    "Your hens kept laying while you were away",
    "Hühnerstallerweiterungsgenehmigung für Kühe",
    "Şimdi çiftliğini yükselt, źdźbło, œuf, ¿señor?",
    "Đàn gà của bạn vẫn đẻ trứng khi bạn vắng mặt",
    "Ваши куры неслись, пока вас не было",
    "你不在的时候，母鸡们一直在下蛋。",
    "留守の間も、ニワトリは卵を産み続けました。",
    "자리를 비운 동안에도 암탉들이 알을 낳았어요",
    "แม่ไก่ของคุณยังออกไข่ระหว่างที่คุณไม่อยู่",
};

TEST(RichText, TakesOutColourMarksAndKeepsEverythingElse) {
    // Quoted and bare values both count, in either letter case. Marks nest: the inner close goes
    // back to red for c, the outer one to no colour for d, and `colors` keeps one entry for each
    // character left.
    const RichText rich = RichText::Parse("a<color='#FF0000'>b<color=#00ff00>é</color>c</color>d");
    ASSERT_EQ(rich.characters, U"abécd");
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    EXPECT_EQ(rich.colors, (std::vector<std::optional<Color>>{std::nullopt, red, green, red, std::nullopt}));

    // A mark whose colour cannot be read stays as text along with its closing mark, and so does a
    // mark cut off by the end of the string.
    EXPECT_EQ(RichText::Parse("1 < 2 <color=#zz0000>x</color> <color=").characters,
              U"1 < 2 <color=#zz0000>x</color> <color=");
    // The stray continuation byte 0x80 gives one U+FFFD. The last two bytes begin a three-byte
    // character that never ends, and give one between them.
    EXPECT_EQ(RichText::Parse("\x80x\xE4\xBD").characters, U"\uFFFDx\uFFFD");
}

TEST(RichText, MarksAndTemplatesNameTheSameInks) {
    const std::pair<const char*, unsigned> inks[] = {
        {"blue", 0x58C3FF},      {"snow", 0xF8F8F8},   {"sky", 0x0BADFF},       {"azure", 0x0895FF},
        {"sea", 0x0080C8},       {"cobalt", 0x2F5BD0}, {"orchid", 0xD12AFF},    {"purple", 0xC300FF},
        {"tangerine", 0xFF8C10}, {"amber", 0xFF9300},  {"pumpkin", 0xFF6D00},   {"rust", 0xC4610F},
        {"scarlet", 0xF21F19},   {"cherry", 0xE02A1E}, {"raspberry", 0xC92A4E}, {"leaf", 0x05C309},
        {"forest", 0x1F8040},    {"white", 0xFFFFFF},
    };
    for (const auto& [name, rgb] : inks) {
        Color named, written;
        ASSERT_TRUE(ParseValue(name, named)) << name;
        // The padding to six digits matters for colours with little red: 0x0080C8 must become
        // #0080c8, not #80c8.
        ASSERT_TRUE(ParseValue(fmt::format("#{:06x}", rgb), written));
        EXPECT_EQ(named, written) << name;
        EXPECT_EQ(named.Rgb(), rgb) << name;
        const std::string marked = RichText::Colored("+5%", named);
        EXPECT_EQ(marked, fmt::format("<color='#{:06X}'>+5%</color>", rgb));
        const RichText rich = RichText::Parse(marked);
        EXPECT_EQ(rich.characters, U"+5%");
        EXPECT_EQ(rich.colors.front(), named) << name;
    }
}

TEST(ShapedText, EveryScriptHasGlyphs) {
    for (const char* sentence : sentences) {
        // Glyph 0 is a font's .notdef glyph, drawn for a character it lacks, so another id means
        // that a font with the character was found.
        for (const ShapedText::Glyph& glyph : ShapedText::Shape(sentence).glyphs) EXPECT_NE(glyph.id, 0u) << sentence;
    }
}

TEST(ShapedText, ALatinWordKeepsToOneFont) {
    Font* main = &FontSet::Instance().Main();
    for (const ShapedText::Glyph& glyph : ShapedText::Shape(sentences[3]).glyphs) EXPECT_EQ(glyph.font, main);

    // One missing letter moves its whole word to another font. Glyphs 0 to 2 are that word, 3 is
    // the space, and 4 is the next word, which returns to the main font.
    const ShapedText mixed = ShapedText::Shape("aƀa a");  // the main font has no barred b
    EXPECT_NE(mixed.glyphs[0].font, main);
    EXPECT_EQ(mixed.glyphs[0].font, mixed.glyphs[1].font);
    EXPECT_EQ(mixed.glyphs[4].font, main);
}

TEST(LineBreaking, FollowsEachScriptsRules) {
    for (const std::u32string_view pair : {U" a", U"-a", U"母鸡", U"。母"}) {
        // The cast is needed because C++20 streams refuse a char32_t; a failure prints the code
        // point as a number.
        EXPECT_TRUE(CanBreakBetween(pair[0], pair[1])) << static_cast<int>(pair[0]);
    }
    // These stay together: letters of a word, a minus and its digit, closing marks and what they
    // follow, an opening bracket and what it holds, and a small kana that may not start a line.
    // Thai pairs are refused here too, as their breaks come from ThaiWordStarts.
    for (const std::u32string_view pair : {U"ab", U"-5", U" !", U"蛋。", U"「卵", U"ニッ", U"암탉", U"คไ", U"ก่"}) {
        EXPECT_FALSE(CanBreakBetween(pair[0], pair[1])) << static_cast<int>(pair[0]);
    }
}

TEST(LineBreaking, ThaiBreaksBetweenWordsOnly) {
    auto startsOf = [](std::u32string_view text) {
        std::vector<std::size_t> starts;
        const std::vector<bool> found = ThaiWordStarts(text);
        for (std::size_t i = 0; i < found.size(); ++i) {
            if (found[i]) starts.push_back(i);
        }
        return starts;
    };
    // "The hen lays an egg": hen | lays | egg.
    EXPECT_EQ(startsOf(U"ไก่ออกไข่"), (std::vector<std::size_t>{3, 6}));
    // "Country" is one word, though a vowel that is written first stands inside it.
    EXPECT_EQ(startsOf(U"ประเทศ"), std::vector<std::size_t>{});
    // Only between two Thai letters: a Latin word or a space around them is left to the other rules.
    EXPECT_EQ(startsOf(U"LV ไก่ 5"), std::vector<std::size_t>{});
}

TEST(TextBlock, NeverSpillsOutOfItsBox) {
    for (const char* sentence : sentences) {
        for (const Vec2& box : {Vec2(300, 120), Vec2(200, 40), Vec2(30, 10)}) {
            for (const bool wrap : {false, true}) {
                TextBlock block;
                block.SetText(sentence);
                const Vec2 size = block.Arrange({.fontSize = 36, .outlineWidth = 0.13f, .wrap = wrap}, box).size;
                // Without this, a block that arranged nothing would pass the two limits below.
                EXPECT_GT(size.x, 0);
                EXPECT_LE(size.x, box.x + 0.5f) << sentence;
                EXPECT_LE(size.y, box.y + 0.5f) << sentence;
            }
        }
    }
}

TEST(TextBlock, ShrinksOnlyWhenItMustAndRatherThanSplitAWord) {
    const TextFormat format{.fontSize = 30, .wrap = true};
    TextBlock block;
    block.SetText("Henhouse");
    const Vec2 wanted = block.PreferredSize(format, 0);
    EXPECT_EQ(block.Arrange(format, wanted).fontSize, 30);
    // At four fifths of its width the word no longer fits at size 30, yet it stays on one line, so
    // the font has to shrink.
    EXPECT_EQ(block.Arrange(format, {wanted.x * 0.8f, 200}).lines.size(), 1u);

    block.SetText("Henhouse Henhouse\n\nHenhouse");
    // The width holds one word but not two: the first paragraph wraps into two lines, the empty
    // one counts as a line, and the last word makes four.
    EXPECT_EQ(block.Arrange(format, {wanted.x + 5, 400}).lines.size(), 4u);
    EXPECT_EQ(block.Arrange(format, {wanted.x + 5, 400}).fontSize, 30);
}

TEST(DistanceField, IgnoresEdgesBuriedInOverlappingStrokes) {
    // The small square lies inside the big one and is wound the same way, so its edges are not on
    // the outline of the union.
    const std::vector<float> field =
        DistanceField({{{2, 2}, {18, 2}, {18, 18}, {2, 18}}, {{9, 9}, {11, 9}, {11, 11}, {9, 11}}}, 20, 20, 4);
    // Samples sit at pixel centres, indexed by row * 20 + column. Column 0 is at x = 0.5, which is
    // 1.5 outside the edge at x = 2; column 2 is at 2.5, which is 0.5 inside.
    EXPECT_FLOAT_EQ(field[10 * 20 + 0], -1.5f);
    EXPECT_FLOAT_EQ(field[10 * 20 + 2], 0.5f);
    // The sample at (9.5, 10.5) is 0.5 from the buried square but 7.5 from the outer edge, which
    // the limit cuts to 4.
    EXPECT_FLOAT_EQ(field[10 * 20 + 9], 4);
}

}  // namespace
}  // namespace engine
