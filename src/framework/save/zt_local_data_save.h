/*
 * Forwards to `LocalSave` without any state of its own, and makes the caller give a default for
 * each read.
 */
#pragma once

#include "framework/core/singleton.h"
#include "framework/save/local_save.h"

/// Reads and writes keys that stay on this device.
class ZTLocalDataSave : public Singleton<ZTLocalDataSave> {
public:
    // The getters leave `saveData` at false, so a read made here does not register its key for the
    // cloud.
    static int GetInt(std::string_view key, int defaultValue) { return LocalSave::GetInt(key, defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue) { return LocalSave::GetFloat(key, defaultValue); }
    static bool GetBool(std::string_view key, bool defaultValue) { return LocalSave::GetBool(key, defaultValue); }
    static std::string GetString(std::string_view key, std::string_view defaultValue) {
        return LocalSave::GetString(key, defaultValue);
    }

    // Writes take the same route as other `LocalSave` writes, through `CloudSaveMgr::SaveData` and
    // then the store.
    static void SaveInt(std::string_view key, int value) { LocalSave::SetInt(key, value); }
    static void SaveFloat(std::string_view key, float value) { LocalSave::SetFloat(key, value); }
    static void SaveBool(std::string_view key, bool value) { LocalSave::SetBool(key, value); }
    static void SaveString(std::string_view key, std::string_view value) { LocalSave::SetString(key, value); }
};
