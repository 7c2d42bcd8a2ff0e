/*
 * Passes typed reads and writes on to the preference store and keeps the cloud save informed of
 * them. A read registers its result with `CloudSaveMgr` when asked to, while a write goes to
 * `CloudSaveMgr` first and then to the store. Nothing is cached here, and booleans are kept as the
 * integers 1 and 0.
 */
#include "framework/save/local_save.h"

#include "framework/cloud/cloud_save_mgr.h"
#include "platform/platform.h"
#include "platform/preference_store.h"

using platform::Prefs;

namespace {

// Hands the value back unchanged, so that a getter can register and return in one expression.
template <class T>
T Registered(bool saveData, SaveDataType type, std::string_view key, T value) {
    if (saveData) CloudSaveMgr::Instance().AddSaveData(type, key, value);
    return value;
}

}  // namespace

int LocalSave::GetInt(std::string_view key, int defaultValue, bool saveData) {
    return Registered(saveData, SaveDataType::S_Int, key, Prefs().GetInt(key, defaultValue));
}

float LocalSave::GetFloat(std::string_view key, float defaultValue, bool saveData) {
    return Registered(saveData, SaveDataType::S_Float, key, Prefs().GetFloat(key, defaultValue));
}

std::string LocalSave::GetString(std::string_view key, std::string_view defaultValue, bool saveData) {
    return Registered(saveData, SaveDataType::S_String, key, Prefs().GetString(key, defaultValue));
}

// The comparison comes before the registration, so the cloud gets a real boolean: a stored 2 is
// registered and returned as false, even with a default of true.
bool LocalSave::GetBool(std::string_view key, bool defaultValue, bool saveData) {
    return Registered(saveData, SaveDataType::S_Bool, key, Prefs().GetInt(key, defaultValue ? 1 : 0) == 1);
}

void LocalSave::SetInt(std::string_view key, int value) {
    CloudSaveMgr::Instance().SaveData(key, value);
    Prefs().SetInt(key, value);
}

void LocalSave::SetFloat(std::string_view key, float value) {
    CloudSaveMgr::Instance().SaveData(key, value);
    Prefs().SetFloat(key, value);
}

void LocalSave::SetString(std::string_view key, std::string_view value) {
    CloudSaveMgr::Instance().SaveData(key, value);
    Prefs().SetString(key, value);
}

void LocalSave::SetBool(std::string_view key, bool value) {
    CloudSaveMgr::Instance().SaveData(key, value);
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
