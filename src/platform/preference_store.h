#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class PreferenceFile;

/// The player's save: typed values by key, held in memory and committed to disk a frame at a time.
class PreferenceStore {
public:
    using Value = std::variant<std::int32_t, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// What became of a damaged save found at start-up.
    struct Rescue {
        std::string movedTo;         // where the damaged file is kept; empty when the save was sound
        std::size_t kept = 0;        // values read back from it or its backup: 0 when the game starts afresh
        std::size_t fromBackup = 0;  // of those, the values that only the backup still held
        double backupAge = 0;        // seconds since that backup was taken
    };

    /// Reads prefs.db in the folder, and what can be read of a damaged one. Throws StartError when another copy of the
    /// game holds it.
    explicit PreferenceStore(const std::string& folder);
    ~PreferenceStore();

    /// For the game to tell the player: the damaged save found at start-up, and whether saving fails at the moment.
    /// The values that the game reads later and that the damaged file still gives count among those kept.
    const Rescue& Rescued() const { return rescue; }
    bool IsFailing() const { return failing; }

    /// A key that is absent, or holds another type, gives the default. Another type is reported, once a key. After a
    /// damaged save, an absent key is looked up in the damaged file first, once.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;
    /// The value of whatever type, or null.
    const Value* Find(std::string_view key) const;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Asks for this frame's commit to be tried even while a failed one waits for its retry. It writes nothing by
    /// itself, because that would split the frame's transaction.
    void Save() { framesUntilRetry = 0; }
    /// Writes every change since the last commit, all or nothing. After a failure the changes stay pending.
    bool Commit();
    /// Commits, except that a disk which has just failed is left alone for a while; and renews the backup once
    /// `backupEvery` seconds of play have passed since the last.
    void EndFrame();
    /// Seconds of play, which bring the next backup nearer.
    void Played(float seconds) { sinceBackup += seconds; }
    /// Copies what has been committed to the backup, unless nothing has been since the last copy. For losing focus and
    /// closing; a store that fails its check, or a disk that refuses, leaves the former backup as it was.
    void KeepBackup();

    static constexpr float backupEvery = 300;  // seconds of play

private:
    static constexpr int retryFrames = 120;

    void Set(std::string_view key, Value value);
    template <class T>
    const T* Typed(std::string_view key) const;

    std::unique_ptr<PreferenceFile> file;
    // A read may still add what a damaged file gives for its key: that is then the save's value like any other.
    mutable Values values;
    mutable Keys changed;
    mutable Keys lookedUp;  // in the damaged file, or set or deleted since: not to be looked up again
    mutable Keys mistyped;  // reported already
    mutable Rescue rescue;
    bool lookingUp = false;
    bool failing = false;
    int framesUntilRetry = 0;
    float sinceBackup = 0;
    bool committedSinceBackup = false;
    bool backupFailing = false;
};

}  // namespace platform
