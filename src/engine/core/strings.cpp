/*
 * Trims, cuts and compares text without copying characters: the results are views into the
 * caller's text, which must outlive them.
 */
#include "engine/core/strings.h"

#include <algorithm>

namespace engine {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    // Text of blanks alone gives an empty view.
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too: "a," gives "a" and "", and empty text gives
    // one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    constexpr std::string_view gaps = " ,\t\r\n";
    std::vector<std::string_view> words;
    for (auto first = text.find_first_not_of(gaps); first != text.npos;) {
        const auto end = text.find_first_of(gaps, first);
        // For the last word `end` is `npos`; `substr` cuts the oversized length, and the next
        // search ends the loop.
        words.push_back(text.substr(first, end - first));
        first = text.find_first_not_of(gaps, end);
    }
    return words;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Folds A to Z only, whatever the locale; other bytes must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace engine
