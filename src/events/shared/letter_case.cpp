/*
 * Changes case by decoding one- and two-byte UTF-8 letters, shifting those in the capitals table
 * by a fixed distance and encoding them again. Longer sequences are copied byte by byte.
 */
#include "events/shared/letter_case.h"

#include <array>

namespace {

/// Capitals whose small letters lie `caseDistance` code points further on.
struct Capitals {
    char32_t first, last;
};
// The gap between Ö and Ø keeps the signs × and ÷ from being taken for a pair of letters.
constexpr std::array<Capitals, 4> capitals{{{U'A', U'Z'}, {U'À', U'Ö'}, {U'Ø', U'Þ'}, {U'А', U'Я'}}};
constexpr char32_t caseDistance = U'a' - U'A';

char32_t Convert(char32_t letter, bool upper) {
    if (!upper && letter == U'İ') return U'i';
    // Upward, the shifted letter is tested: "a" (97) gives 65, which is in the table. A code below
    // 32 wraps round to a huge value and matches nothing.
    const char32_t capital = upper ? letter - caseDistance : letter;
    for (const auto [first, last] : capitals) {
        if (capital >= first && capital <= last) return upper ? capital : capital + caseDistance;
    }
    return letter;
}

std::string Convert(std::string_view text, bool upper) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t letter = static_cast<unsigned char>(text[i]);
        if ((letter & 0xE0) == 0xC0 && i + 1 < text.size()) {
            // U+0420, bytes D0 A0, becomes U+0440, bytes D1 80, so the lead byte can change too.
            letter = (letter & 0x1F) << 6 | (text[++i] & 0x3F);
        } else if (letter >= 0x80) {  // a byte of a longer sequence
            result += text[i];
            continue;
        }
        letter = Convert(letter, upper);
        if (letter >= 0x80) result += static_cast<char>(0xC0 | letter >> 6);
        result += static_cast<char>(letter >= 0x80 ? 0x80 | (letter & 0x3F) : letter);
    }
    return result;
}

}  // namespace

std::string ToUpperCase(std::string_view text) {
    return Convert(text, true);
}

std::string ToLowerCase(std::string_view text) {
    return Convert(text, false);
}
