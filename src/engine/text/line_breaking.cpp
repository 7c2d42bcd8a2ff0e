/*
 * Tells where a line of text may end. `CanBreakBetween` decides from two neighbouring characters
 * alone, by fixed sets and ranges. Thai needs more context, so `ThaiWordStarts` runs ICU's
 * iterator over the whole text and marks the words that begin between two Thai letters. The two
 * answers complement each other, and a caller has to combine them.
 */
#include "engine/text/line_breaking.h"

#include <unicode/ubrk.h>

#include <memory>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::u32string_view neverFirst =
    U"!%),.:;?]}…’”、。，．！？：；％）］｝〉》」』】〕・ー～々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶๆฯ";
constexpr std::u32string_view neverLast = U"([{‘“（［｛〈《「『【〔";

bool IsIn(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

/// Han, kana and their punctuation. Korean is left out: it has spaces, and reads better with its words whole.
bool IsWrittenWithoutSpaces(char32_t c) {
    return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFF9F);
}

/// The dictionary-based line breaks of Thai, made once: opening it reads its dictionary.
UBreakIterator* ThaiLineBreaks() {
    static const auto iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> made(ubrk_open(UBRK_LINE, "th", nullptr, 0, &status),
                                                                    &ubrk_close);
        if (U_FAILURE(status)) {
            Log::Error("Thai line breaks are not available: {}", u_errorName(status));
            made.reset();
        }
        return made;
    }();
    return iterator.get();
}

}  // namespace

bool IsThai(char32_t character) {
    return character >= 0x0E00 && character <= 0x0E7F;
}

bool IsBreakingSpace(char32_t character) {
    return character == U' ' || character == U'\u3000' || character == U'\u200B';
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // The bans come before the permissions. In a row of spaces the one break is after the last,
    // and a mark such as `!` does not begin a line even after a space.
    if (IsBreakingSpace(after) || IsIn(neverFirst, after) || IsIn(neverLast, before)) return false;
    if (IsBreakingSpace(before)) return true;
    // `10-20` stays whole, while `well-known` may break.
    if (before == U'-') return after < U'0' || after > U'9';
    if (IsThai(before) && IsThai(after)) return false;
    return IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after);
}

std::vector<bool> ThaiWordStarts(std::u32string_view text) {
    std::vector<bool> starts(text.size(), false);
    UBreakIterator* breaks = ThaiLineBreaks();
    if (!breaks) return starts;

    // The iterator counts in UTF-16 units; Thai letters take one each, and only they are asked about.
    std::u16string units;
    // For each UTF-16 unit, the index of its character: an emoji followed by one Thai letter gives
    // 0, 0, 1.
    std::vector<std::size_t> characterOf;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c > 0xFFFF) {
            // Makes a surrogate pair: 0x1F600 becomes 0xD83D and 0xDE00.
            units += static_cast<char16_t>(0xD7C0 + (c >> 10));
            units += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
            characterOf.push_back(i);
        } else {
            units += static_cast<char16_t>(c);
        }
        characterOf.push_back(i);
    }
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(breaks, units.data(), static_cast<int32_t>(units.size()), &status);
    if (U_FAILURE(status)) return starts;
    for (int32_t at = ubrk_first(breaks); at != UBRK_DONE; at = ubrk_next(breaks)) {
        // The start and the end do not lie between two characters, and the end has no entry in
        // `characterOf`.
        if (at <= 0 || at >= static_cast<int32_t>(units.size())) continue;
        const std::size_t i = characterOf[static_cast<std::size_t>(at)];
        starts[i] = IsThai(text[i - 1]) && IsThai(text[i]);
    }
    // The iterator points into `units` instead of copying it, and lives on when `units` is gone.
    ubrk_setText(breaks, nullptr, 0, &status);
    return starts;
}

}  // namespace engine
