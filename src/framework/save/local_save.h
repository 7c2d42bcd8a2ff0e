#pragma once

#include "framework/prelude.h"

/// The one gateway to the preference store. Reading a key with `saveData` makes it travel with the cloud save from
/// then on. Doubles and time stamps are stored as text, enums as their number.
class LocalSave {
public:
    static int GetInt(std::string_view key, int defaultValue = 0, bool saveData = false);
    static float GetFloat(std::string_view key, float defaultValue = 0, bool saveData = false);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}, bool saveData = false);
    /// True only when the stored number is exactly 1.
    static bool GetBool(std::string_view key, bool defaultValue = false, bool saveData = false);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetBool(std::string_view key, bool value);

    static bool HasKey(std::string_view key);
    /// Asks the store to reach the disk at the end of this frame.
    static void SaveData();
    static void DeleteAll();
};
