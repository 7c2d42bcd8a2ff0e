/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * contents on destruction, so the object must outlive any use of its paths.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

/// A temporary folder that is removed with the test.
struct ScratchFolder {
    ScratchFolder() { path = mkdtemp(path.data()); }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    // A copy's destructor would delete the folder while the other still needs it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string operator/(const std::string& name) const { return path + "/" + name; }

    std::string path = std::filesystem::temp_directory_path() / "yolkmere test?-XXXXXX";
};
