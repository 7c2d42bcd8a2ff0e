#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/prelude.h"

/// Calendar days in the form in which they are stored: "3/7/2025 12:00:00 AM".
namespace date_text {

std::string Write(const DateTime& day);
/// Nothing for a text that names no real day. The time of day is ignored.
std::optional<DateTime> Read(std::string_view text);

}  // namespace date_text
