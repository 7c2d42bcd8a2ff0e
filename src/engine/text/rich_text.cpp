/*
 * Splits marked-up UTF-8 into characters and a colour for each. `Parse` looks at the front of the
 * remaining text and takes off an opening mark, a closing mark or one character. A mark that
 * cannot be read is left in place and comes out as plain characters. `Colored` writes marks that
 * `Parse` can read.
 */
#include "engine/text/rich_text.h"

#include <bit>
#include <charconv>
#include <cstdint>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr char32_t lastCharacter = 0x10FFFF;
constexpr std::string_view openMark = "<color=";
constexpr std::string_view closeMark = "</color>";

// Needs a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length. E2 82 AC has three, and its bits 2, 02
    // and 2C join to 0x20AC.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one is a continuation byte without its lead.
    if (length == 1 || length > 4) return replacementCharacter;

    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacementCharacter;
        character = character << 6 | static_cast<char32_t>(text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= lastCharacter ? character : replacementCharacter;
}

/// "#rrggbb" or "#rrggbbaa", with or without quotes.
std::optional<Color> ParseMarkColor(std::string_view value) {
    if (value.size() > 2 && (value.front() == '\'' || value.front() == '"') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    if (!value.starts_with('#')) return std::nullopt;
    value.remove_prefix(1);
    if (value.size() != 6 && value.size() != 8) return std::nullopt;

    std::uint32_t rgba = 0;
    const char* end = value.data() + value.size();
    // Parsing stops at the first character that is no hex digit, so `12x456` is rejected. Eight
    // digits just fill the 32 bits.
    if (std::from_chars(value.data(), end, rgba, 16).ptr != end) return std::nullopt;
    // `ff8000` becomes 0xFF8000FF: without an alpha part the colour is opaque.
    if (value.size() == 6) rgba = rgba << 8 | 0xFF;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

/// Takes an opening mark off the front of the text, if there is one.
std::optional<Color> TakeOpenMark(std::string_view& text) {
    if (!text.starts_with(openMark)) return std::nullopt;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    const std::optional<Color> color = ParseMarkColor(text.substr(openMark.size(), end - openMark.size()));
    if (color) text.remove_prefix(end + 1);
    return color;
}

}  // namespace

RichText RichText::Parse(std::string_view utf8) {
    RichText result;
    result.characters.reserve(utf8.size());
    result.colors.reserve(utf8.size());
    // Colours of the marks still open, innermost last, so a closing mark brings back the one
    // around it. With none open, a closing mark is plain text.
    std::vector<Color> open;
    while (!utf8.empty()) {
        if (const std::optional<Color> color = TakeOpenMark(utf8)) {
            open.push_back(*color);
        } else if (!open.empty() && utf8.starts_with(closeMark)) {
            open.pop_back();
            utf8.remove_prefix(closeMark.size());
        } else if (const char32_t character = TakeCharacter(utf8); character != '\r') {
            // Both vectors grow together, as `ShapedText` uses one index for both.
            result.characters.push_back(character == '\t' ? U' ' : character);
            result.colors.push_back(open.empty() ? std::nullopt : std::optional(open.back()));
        }
    }
    return result;
}

std::string RichText::Colored(std::string_view utf8, Color color) {
    return fmt::format("{}'#{:06X}'>{}{}", openMark, color.Rgb(), utf8, closeMark);
}

}  // namespace engine
