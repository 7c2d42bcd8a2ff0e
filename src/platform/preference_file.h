#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/preference_store.h"

struct sqlite3;

namespace platform {

/// The SQLite file behind the preference store, its backup, and the lock that keeps a second copy of the game away
/// from them.
class PreferenceFile {
public:
    /// Throws StartError when the folder is in use.
    explicit PreferenceFile(std::string dataFolder);
    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    /// Gives what can still be read of a damaged file, and what it has lost from the backup, and moves the file
    /// aside. Throws StartError for a file that is there but cannot be read: a new game would write over it.
    PreferenceStore::Values Load();
    /// What Load found: where it moved a damaged file (empty when it found none), and what the backup gave.
    const PreferenceStore::Rescue& Rescued() const { return rescue; }
    /// A key that the damaged file's scans did not give, looked up in it on its own. Nothing for a sound save.
    std::optional<PreferenceStore::Value> LookUp(const std::string& key) const;
    /// Writes the changed keys in one transaction, deleting those without a value. Returns the error, or "".
    std::string Write(const PreferenceStore::Values& values, const PreferenceStore::Keys& changed);
    /// Copies the file as it was last committed to prefs.db.backup, when it passes the full check. A kill at any
    /// moment leaves the former backup or the new one whole. Returns the error, or "".
    std::string Backup();

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };
    using Database = std::unique_ptr<sqlite3, Closer>;

    bool Lock();
    Database Open(const std::string& file, int flags, const char* query = "") const;
    Database OpenWithoutWriting(const std::string& file) const;
    /// Throws DatabaseError when the file fails the full check.
    PreferenceStore::Values ReadSound(const std::string& file) const;
    void OpenWriter();
    PreferenceStore::Values Salvage(const PreferenceStore::Values& backup) const;
    PreferenceStore::Values ReadBackup();
    void MoveAside(const std::string& reason);

    std::string folder;
    std::string path;
    std::string backupPath;
    PreferenceStore::Rescue rescue;
    int lock = -1;
    Database writer;
    Database damaged;  // the file moved aside, for the keys that the game reads later
};

}  // namespace platform
