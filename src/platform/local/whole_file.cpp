/*
 * Reads and replaces files as a whole. A replace writes a draft beside its target and renames it
 * over the target; DraftTarget recognises such a draft by its name, so both depend on draftMark.
 */
#include "platform/local/whole_file.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

constexpr std::string_view draftMark = ".XXXXXX";  // mkstemp puts a letter or a digit in place of each X

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string contents;
    char block[4096];
    while (file.read(block, sizeof block) || file.gcount() > 0) contents.append(block, file.gcount());
    // Only reaching the end counts as success: an empty file gives an empty string, but one that
    // did not open gives nothing.
    if (!file.eof() || file.bad()) return std::nullopt;
    return contents;
}

bool ReplaceWholeFile(const std::string& path, std::string_view contents) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    // The draft shares the target's folder because a rename is atomic only within one file system.
    std::string draft = path + std::string(draftMark);
    const int file = mkstemp(draft.data());
    if (file < 0) return false;
    const bool written =
        write(file, contents.data(), contents.size()) == static_cast<ssize_t>(contents.size()) && fsync(file) == 0;
    // The contents are synced before the rename gives them the real name. Any failure up to here,
    // a short write included, leaves the old file in place.
    if (close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

std::optional<std::string> DraftTarget(std::string_view fileName) {
    if (fileName.size() <= draftMark.size()) return std::nullopt;
    const std::string_view target = fileName.substr(0, fileName.size() - draftMark.size());
    const std::string_view mark = fileName.substr(target.size());
    // "a.save.Ab3xYz" splits into the target "a.save" and the mark ".Ab3xYz".
    const bool drafted = mark.front() == '.' && std::all_of(mark.begin() + 1, mark.end(),
                                                            [](unsigned char c) { return std::isalnum(c) != 0; });
    if (!drafted || target.empty()) return std::nullopt;
    return std::string(target);
}

}  // namespace platform
