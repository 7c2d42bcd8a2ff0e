#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The shipped files. Paths are relative to the assets folder and include the extension.
class Assets {
public:
    /// Files in `folder` shadow those that were there before.
    static void AddFolder(std::string folder);

    /// The file's place on disk; nothing when it is missing or the path leaves the assets.
    static std::optional<std::string> Locate(std::string_view path);
    static bool Exists(std::string_view path) { return Locate(path).has_value(); }
    static std::optional<std::string> Read(std::string_view path);
    /// The paths of the files below `folder` that end in `extension`, without it, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};

}  // namespace engine
