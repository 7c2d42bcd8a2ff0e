/*
 * Splits a script line into words once, in the constructor, and then hands them out from the
 * front. The Take methods build on Take, which moves the position; a caller asks for its words in
 * order and ends with ExpectEnd, so that no surplus word goes unnoticed.
 */
#include "playtest/script_line.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/number_text.h"
#include "playtest/script_error.h"

namespace playtest {
namespace {

// The carriage return is here for scripts with Windows line ends, where getline leaves it on the
// line.
constexpr std::string_view blanks = " \t\r";

/// Reads the word that begins at `at` and leaves `at` behind it.
std::string ReadWord(std::string_view line, size_t& at) {
    std::string word;
    bool quoted = false;
    for (; at < line.size() && (quoted || blanks.find(line[at]) == blanks.npos); ++at) {
        if (line[at] == '"') {
            // Quotes may open and close inside a word: a"b c"d reads as "ab cd". A bare pair of
            // quotes gives an empty word, which still counts as one.
            quoted = !quoted;
        } else if (quoted && line[at] == '\\' && at + 1 < line.size()) {
            // Skipping the backslash keeps an escaped quote from closing the text. A character
            // other than n stands for itself.
            ++at;
            word += line[at] == 'n' ? '\n' : line[at];
        } else {
            word += line[at];
        }
    }
    if (quoted) Fail("a quote is not closed");
    return word;
}

}  // namespace

ScriptLine::ScriptLine(std::string_view line) {
    size_t at = line.find_first_not_of(blanks);
    // Only a '#' at the start makes a comment; in "wait 1 # x" the hash is an ordinary word.
    if (at != line.npos && line[at] == '#') return;
    for (; at != line.npos; at = line.find_first_not_of(blanks, at)) words.push_back(ReadWord(line, at));
}

std::string ScriptLine::Take(std::string_view what) {
    if (Empty()) Fail("{} is missing", what);
    return words[next++];
}

std::string ScriptLine::TakeOneOf(std::initializer_list<std::string_view> choices) {
    const std::string list = fmt::format("{}", fmt::join(choices, "|"));
    // The joined list also names the word when it is missing, as in "up|down is missing".
    std::string word = Take(list);
    if (std::ranges::find(choices, word) == choices.end()) Fail("expected {}, not '{}'", list, word);
    return word;
}

double ScriptLine::TakeNumber(std::string_view what) {
    const std::string word = Take(what);
    const auto number = engine::ParseDouble(word);
    if (!number) Fail("{} must be a number, not '{}'", what, word);
    return *number;
}

double ScriptLine::TakeSeconds(std::optional<double> fallback) {
    // The fallback replaces an absent word only; one that is there but is no number still fails.
    if (Empty() && fallback) return *fallback;
    const double seconds = TakeNumber("SECONDS");
    if (seconds < 0) Fail("SECONDS must not be negative");
    return seconds;
}

void ScriptLine::ExpectEnd() const {
    if (!Empty()) Fail("'{}' is one word too many (quote an argument that has spaces)", words[next]);
}

}  // namespace playtest
