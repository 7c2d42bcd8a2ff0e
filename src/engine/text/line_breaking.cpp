#include "engine/text/line_breaking.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::u32string_view neverFirst =
    U"!%),.:;?]}…’”、。，．！？：；％）］｝〉》」』】〕・ー～々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶๆฯ";
constexpr std::u32string_view neverLast = U"([{‘“（［｛〈《「『【〔";
constexpr std::u32string_view thaiLeadingVowels = U"เแโใไ";
constexpr std::u32string_view thaiSyllableEnds = U"ๆ์";

bool IsIn(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

/// Han, kana and their punctuation. Korean is left out: it has spaces, and reads better with its words whole.
bool IsWrittenWithoutSpaces(char32_t c) {
    return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFF9F);
}

bool IsThaiConsonant(char32_t c) {
    return c >= U'ก' && c <= U'ฮ';
}

}  // namespace

bool IsThai(char32_t character) {
    return character >= 0x0E00 && character <= 0x0E7F;
}

bool IsBreakingSpace(char32_t character) {
    return character == U' ' || character == U'\u3000' || character == U'\u200B';
}

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsBreakingSpace(after) || IsIn(neverFirst, after) || IsIn(neverLast, before)) return false;
    if (IsBreakingSpace(before)) return true;
    if (before == U'-') return after < U'0' || after > U'9';
    if (IsThai(before) && IsThai(after)) {
        if (IsIn(thaiLeadingVowels, before)) return false;
        return IsIn(thaiLeadingVowels, after) || (IsIn(thaiSyllableEnds, before) && IsThaiConsonant(after));
    }
    return IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after);
}

}  // namespace engine
