#pragma once

#include <string_view>
#include <vector>

namespace engine {

std::string_view Trim(std::string_view text);
/// Empty pieces are kept.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The pieces between spaces and commas.
std::vector<std::string_view> Words(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

}  // namespace engine
