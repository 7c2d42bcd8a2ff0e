/*
 * Finds, reads and lists files across a list of root folders that starts with ASSETS_FOLDER. Read
 * goes through Locate, which returns the first match, so the order of the list decides which copy
 * is used.
 */
#include "engine/assets/assets.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/strings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The folder that is searched first comes first.
std::vector<std::string>& Folders() {
    static std::vector<std::string> folders{ASSETS_FOLDER};
    return folders;
}

}  // namespace

void Assets::AddFolder(std::string folder) {
    Folders().insert(Folders().begin(), std::move(folder));
}

std::optional<std::string> Assets::Locate(std::string_view path) {
    if (Contains(path, "../")) return std::nullopt;
    for (const std::string& folder : Folders()) {
        std::string file = folder + "/" + std::string(path);
        // The error_code overload keeps a failed lookup from throwing; the next folder is tried.
        if (std::error_code error; fs::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Assets::Read(std::string_view path) {
    const auto file = Locate(path);
    if (!file) return std::nullopt;
    std::ifstream stream(*file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    // A set, so a file found in two folders is listed once.
    std::set<std::string> paths;
    for (const std::string& root : Folders()) {
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, error)) {
            // Relative to the root, so the folder stays in the result: ui/menu.txt gives ui/menu
            // for .txt.
            const std::string path = entry.path().lexically_relative(root).generic_string();
            if (path.ends_with(extension)) paths.insert(path.substr(0, path.size() - extension.size()));
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace engine
