#include "framework/cloud/cloud_save_mgr.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "framework/cloud/google_sign_mgr.h"
#include "framework/cloud/gpg_cloud_save_system.h"
#include "framework/save/local_save.h"
#include "services/ads/zt_ad_mgr.h"

namespace {

using Json = nlohmann::ordered_json;

/// Not an object when the text is no blob. Nested values are dropped unread.
Json ParseBlob(const std::string& json) {
    const auto keep = [](int depth, Json::parse_event_t event, Json&) {
        return depth == 0 || (event != Json::parse_event_t::object_start && event != Json::parse_event_t::array_start);
    };
    return Json::parse(json, keep, false);
}

std::optional<std::string> TextOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number() || value.is_boolean()) return value.dump();
    return std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoringCase(Trim(text), "True")) return true;
    if (EqualsIgnoringCase(Trim(text), "False")) return false;
    return std::nullopt;
}

/// Through LocalSave, so the mirror changes only when the store does: a bad value is never uploaded again. False when
/// the text is not a value of the key's type.
bool Restore(const SaveDataInfo& info, const std::string& text) {
    switch (info.type) {
        case SaveDataType::S_Int: {
            const auto value = ParseInt(text);
            if (value) LocalSave::SetInt(info.key, *value);
            return value.has_value();
        }
        case SaveDataType::S_Float: {
            const auto value = ParseFloat(text);
            if (value) LocalSave::SetFloat(info.key, *value);
            return value.has_value();
        }
        case SaveDataType::S_String: LocalSave::SetString(info.key, text); return true;
        case SaveDataType::S_Bool: {
            const auto value = ParseBool(text);
            if (value) LocalSave::SetBool(info.key, *value);
            return value.has_value();
        }
    }
    return false;
}

}  // namespace

void CloudSaveMgr::AddSaveData(SaveDataType type, std::string_view key, const FormatArg& value) {
    const std::string name(key);
    if (!dataDic.contains(name)) dataDic.Set(name, {type, name, value.Text()});
}

void CloudSaveMgr::SaveData(std::string_view key, const FormatArg& value) {
    if (SaveDataInfo* info = dataDic.Find(std::string(key))) info->value = value.Text();
}

std::string CloudSaveMgr::GetDataJson() const {
    // The keys are unique already, and the map's own insertion would search all the earlier ones each time.
    Json::object_t members;
    members.reserve(dataDic.size());
    for (const auto& [key, info] : dataDic) members.emplace_back(key, info.value);
    return Json(std::move(members)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool CloudSaveMgr::IsBlob(const std::string& json) {
    return ParseBlob(json).is_object();
}

void CloudSaveMgr::LoadData(const std::string& json) {
    const Json blob = ParseBlob(json);
    if (!blob.is_object()) return;
    Log::Info("Merging with existing game progress.");
    constexpr std::size_t namesShown = 10, longestName = 40;
    std::vector<std::string> unread;
    std::size_t unreadCount = 0;
    for (const auto& member : blob.items()) {
        const SaveDataInfo* info = dataDic.Find(member.key());
        const auto text = TextOf(member.value());
        if (info && text && Restore(*info, *text)) continue;
        if (unread.size() < namesShown) unread.push_back(member.key().substr(0, longestName));
        ++unreadCount;
    }
    if (unreadCount == 0) return;
    Log::Warning("The cloud save holds {} values that cannot be read, which stay as they were: {}{}", unreadCount,
                 fmt::join(unread, ", "), unreadCount > namesShown ? ", ..." : "");
}

void CloudSaveMgr::Update() {
    if (canSave) return;
    curCoolTime += Clock::Delta();
    if (curCoolTime < maxCoolTime) return;
    canSave = true;
    curCoolTime = 0;
}

// Not before this device has seen what the cloud holds, and not over a copy that is being loaded.
bool CloudSaveMgr::MayUploadUnasked() const {
    return canSave && GoogleSignMgr::Instance().LoadCloudSave() && !GPG_CloudSaveSystem::Instance().IsLoadPending();
}

void CloudSaveMgr::SaveToCloud(bool force, std::function<void()> action) {
    if (!HasAuth() || !(force || MayUploadUnasked()) || ZTAdMgr::Instance().inWatchAD()) return;
    canSave = false;
    curCoolTime = 0;
    GPG_CloudSaveSystem::Instance().SaveToCloud(std::move(action));
}

bool CloudSaveMgr::HasAuth() const {
    return GPG_CloudSaveSystem::Instance().Authenticated();
}

void CloudSaveMgr::CheckData(std::function<void(bool)> action) {
    GPG_CloudSaveSystem::Instance().CheckGameData(
        [this, action = std::move(action)](const GPG_CloudSaveSystem::Metadata& game) {
            gameData = game;
            if (action) action(game.has_value());
        });
}

std::string CloudSaveMgr::GetDataDate() const {
    Log::Info("【cloud】gamedata:{}", gameData ? gameData->description : "Null");
    return gameData ? gameData->description : "";
}
