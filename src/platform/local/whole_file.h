#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Nothing when the file cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

/// Replaces the file so that a reader, or a crash, finds the old contents or the new and never a mixture.
bool ReplaceWholeFile(const std::string& path, std::string_view contents);

/// The name of the file that `fileName` is a draft of, when it has the shape of ReplaceWholeFile's drafts: the file's
/// name, a dot and six letters or digits. A draft outlives its replace only when the process dies in the middle.
std::optional<std::string> DraftTarget(std::string_view fileName);

}  // namespace platform
