#pragma once

#include <memory>
#include <string>

#include "platform/preference_store.h"

struct sqlite3;

namespace platform {

/// The SQLite file behind the preference store, and the lock that keeps a second copy of the game away from it.
class PreferenceFile {
public:
    /// Throws StartError when the folder is in use.
    explicit PreferenceFile(std::string dataFolder);
    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    /// Moves a damaged file aside and gives no values. Throws StartError for a file that is there but cannot be read:
    /// a new game would write over it.
    PreferenceStore::Values Load();
    /// Writes the changed keys in one transaction, deleting those without a value. Returns the error, or "".
    std::string Write(const PreferenceStore::Values& values, const PreferenceStore::Keys& changed);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };
    using Database = std::unique_ptr<sqlite3, Closer>;

    bool Lock();
    Database Open(int flags, const char* query = "") const;
    Database OpenWithoutWriting() const;
    void MoveAside(const std::string& reason);

    std::string folder;
    std::string path;
    int lock = -1;
    Database writer;
};

}  // namespace platform
