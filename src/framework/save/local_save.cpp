#include "framework/save/local_save.h"

#include "platform/platform.h"
#include "platform/preference_store.h"

using platform::Prefs;

int LocalSave::GetInt(std::string_view key, int defaultValue, bool /*saveData*/) {
    return Prefs().GetInt(key, defaultValue);
}

float LocalSave::GetFloat(std::string_view key, float defaultValue, bool /*saveData*/) {
    return Prefs().GetFloat(key, defaultValue);
}

std::string LocalSave::GetString(std::string_view key, std::string_view defaultValue, bool /*saveData*/) {
    return Prefs().GetString(key, defaultValue);
}

bool LocalSave::GetBool(std::string_view key, bool defaultValue, bool /*saveData*/) {
    return Prefs().GetInt(key, defaultValue ? 1 : 0) == 1;
}

void LocalSave::SetInt(std::string_view key, int value) {
    Prefs().SetInt(key, value);
}

void LocalSave::SetFloat(std::string_view key, float value) {
    Prefs().SetFloat(key, value);
}

void LocalSave::SetString(std::string_view key, std::string_view value) {
    Prefs().SetString(key, value);
}

void LocalSave::SetBool(std::string_view key, bool value) {
    Prefs().SetInt(key, value ? 1 : 0);
}

bool LocalSave::HasKey(std::string_view key) {
    return Prefs().HasKey(key);
}

void LocalSave::SaveData() {
    Prefs().Save();
}

void LocalSave::DeleteAll() {
    Prefs().DeleteAll();
}
