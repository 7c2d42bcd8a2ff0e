#include "platform/local/whole_file.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace platform {

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string contents;
    char block[4096];
    while (file.read(block, sizeof block) || file.gcount() > 0) contents.append(block, file.gcount());
    if (!file.eof() || file.bad()) return std::nullopt;
    return contents;
}

bool ReplaceWholeFile(const std::string& path, std::string_view contents) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    std::string draft = path + ".XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0) return false;
    const bool written =
        write(file, contents.data(), contents.size()) == static_cast<ssize_t>(contents.size()) && fsync(file) == 0;
    if (close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

}  // namespace platform
