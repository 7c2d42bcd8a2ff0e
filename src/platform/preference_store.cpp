/*
 * Serves reads and writes of preferences from a map in memory and leaves the disk to
 * PreferenceFile. The typed getters pass through Typed to Find, which after a damaged save may
 * also fetch a value from the old file. Setters and deletions alter the map and note the key in
 * `changed`; Commit hands both to the file and clears the notes only on success. EndFrame, called
 * once a frame, drives commits, retries and the timed backup.
 */
#include "platform/preference_store.h"

#include <chrono>
#include <optional>

#include "engine/core/log.h"
#include "platform/preference_file.h"

namespace platform {

// The members are initialised in the order the class declares them, and `rescue` must come last:
// Load fills in the report that it copies.
PreferenceStore::PreferenceStore(const std::string& folder)
    : file(std::make_unique<PreferenceFile>(folder)), values(file->Load()), rescue(file->Rescued()) {
    committedSinceBackup = !values.empty();  // the last run may have ended before it could renew the backup
    if (rescue.movedTo.empty()) return;
    // What was read back goes into a new file at the first commit.
    lookingUp = true;
    for (const auto& entry : values) changed.insert(entry.first);
}

// Defined here because the header only declares PreferenceFile, which unique_ptr must see whole to
// delete. Nothing is committed, so changes still pending are lost.
PreferenceStore::~PreferenceStore() = default;

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    if (const auto found = values.find(key); found != values.end()) return &found->second;
    // The insertion fails for a key already looked up, set or deleted, so the damaged file is
    // asked at most once for each.
    if (!lookingUp || !lookedUp.emplace(key).second) return nullptr;
    std::optional<Value> readBack = file->LookUp(std::string(key));
    if (!readBack) return nullptr;
    ++rescue.kept;
    // The new file lacks this value, so even a read can give the next commit something to write.
    changed.emplace(key);
    return &values.emplace(std::string(key), std::move(*readBack)).first->second;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

template <class T>
const T* PreferenceStore::Typed(std::string_view key) const {
    const Value* value = Find(key);
    if (!value) return nullptr;
    if (const T* typed = std::get_if<T>(value)) return typed;
    // In the order of the alternatives of Value, since index() picks the text: a float read by
    // GetInt gives "a number, not a whole number".
    static constexpr const char* kinds[] = {"a whole number", "a number", "a text"};
    if (mistyped.emplace(key).second) {
        engine::Log::Warning("The saved value \"{}\" is {}, not {}, and is read as missing", key, kinds[value->index()],
                             kinds[Value(T{}).index()]);
    }
    return nullptr;
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = Typed<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Typed<float>(key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Typed<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PreferenceStore::Set(std::string_view key, Value value) {
    if (lookingUp) lookedUp.emplace(key);  // what the damaged file held is out of date
    // Variants of different types are unequal, so 1 set over 1.0f is a change; so is a NaN set
    // again.
    if (const auto old = values.find(key); old != values.end() && old->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (lookingUp) lookedUp.emplace(key);  // or the damaged file would give it back
    if (values.erase(std::string(key)) > 0) changed.emplace(key);
}

void PreferenceStore::DeleteAll() {
    lookingUp = false;
    // Must precede the clear: Write deletes a key that is in `changed` but has no value.
    for (const auto& entry : values) changed.insert(entry.first);
    values.clear();
}

bool PreferenceStore::Commit() {
    if (changed.empty()) return true;
    const std::string error = file->Write(values, changed);
    if (!error.empty()) {
        if (!failing) engine::Log::Error("Progress could not be saved ({}); the game will keep trying", error);
        failing = true;
        // With 120, the next 120 calls of EndFrame only count down and the one after them tries
        // again, unless Save sets the count to zero.
        framesUntilRetry = retryFrames;
        return false;
    }
    if (failing) engine::Log::Info("Progress is being saved again");
    failing = false;
    framesUntilRetry = 0;
    changed.clear();
    committedSinceBackup = true;
    return true;
}

void PreferenceStore::EndFrame() {
    if (framesUntilRetry > 0) {
        --framesUntilRetry;
    } else {
        Commit();
    }
    if (sinceBackup >= backupEvery) KeepBackup();
}

void PreferenceStore::KeepBackup() {
    // Reset before anything can fail, so that a failed backup waits for another full interval
    // instead of being tried every frame.
    sinceBackup = 0;
    if (!committedSinceBackup) return;
    const auto began = std::chrono::steady_clock::now();
    const std::string error = file->Backup();
    if (error.empty()) {
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
        engine::Log::Info("The save was backed up in {:.2f} ms", took.count());
        if (backupFailing) engine::Log::Info("The save is being backed up again");
        committedSinceBackup = backupFailing = false;
        return;
    }
    if (!backupFailing) engine::Log::Warning("The save could not be backed up ({}); the former backup is kept", error);
    backupFailing = true;
}

}  // namespace platform
