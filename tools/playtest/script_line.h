#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// The words of one script line, taken from the front. A missing or unfitting word throws ScriptError.
class ScriptLine {
public:
    /// Double quotes keep spaces together; inside them \" \\ and \n are escapes. A comment has no words.
    explicit ScriptLine(std::string_view line);

    bool Empty() const { return next == words.size(); }

    /// `what` names the word in the message when it is missing.
    std::string Take(std::string_view what);
    std::string TakeOneOf(std::initializer_list<std::string_view> choices);
    double TakeNumber(std::string_view what);
    /// A time that is not negative; it may be left out when there is a fallback.
    double TakeSeconds(std::optional<double> fallback = std::nullopt);
    void ExpectEnd() const;

private:
    std::vector<std::string> words;
    size_t next = 0;
};

}  // namespace playtest
