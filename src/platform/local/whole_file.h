#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Nothing when the file cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

/// Replaces the file so that a reader, or a crash, finds the old contents or the new and never a mixture.
bool ReplaceWholeFile(const std::string& path, std::string_view contents);

}  // namespace platform
