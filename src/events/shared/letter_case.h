#pragma once

#include <string>
#include <string_view>

/// Change the case of the Latin and Cyrillic letters in UTF-8 text; other scripts stay as they are.
std::string ToUpperCase(std::string_view text);
std::string ToLowerCase(std::string_view text);
