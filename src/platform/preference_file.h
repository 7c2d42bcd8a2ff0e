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

    /// Gives what can still be read of a damaged file, and moves the file aside. Throws StartError for a file that is
    /// there but cannot be read: a new game would write over it.
    PreferenceStore::Values Load();
    /// Where Load moved a damaged file; empty when it found none.
    const std::string& MovedTo() const { return movedTo; }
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
    PreferenceStore::Values Salvage() const;
    void MoveAside(const std::string& reason, std::size_t kept);

    std::string folder;
    std::string path;
    std::string movedTo;
    int lock = -1;
    Database writer;
};

}  // namespace platform
