#include "framework/cloud/cloud_save_mgr.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "framework/cloud/google_sign_mgr.h"
#include "framework/cloud/gpg_cloud_save_system.h"
#include "framework/save/local_save.h"
#include "services/ads/zt_ad_mgr.h"

namespace {

using Json = nlohmann::json;

/// A member of a blob, with its text when its value is a plain one.
struct Member {
    std::string name;
    std::optional<std::string> text;
};

/// Gathers the members of a blob in one pass, so that a large one costs no more than its length. Nested values are
/// passed over unread.
class BlobReader {
public:
    bool null() { return Value(std::nullopt); }
    bool boolean(bool value) { return Value(value ? "true" : "false"); }
    bool number_integer(Json::number_integer_t value) { return Value(std::to_string(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Value(std::to_string(value)); }
    bool number_float(Json::number_float_t /*value*/, const Json::string_t& text) { return Value(text); }
    bool string(Json::string_t& value) { return Value(std::move(value)); }
    bool binary(Json::binary_t& /*value*/) { return Value(std::nullopt); }
    bool start_object(std::size_t /*size*/) {
        if (depth++ == 0) isObject = true;
        return true;
    }
    bool key(Json::string_t& name) {
        if (depth == 1) members.push_back({std::move(name), std::nullopt});
        return true;
    }
    bool end_object() {
        --depth;
        return true;
    }
    bool start_array(std::size_t /*size*/) {
        ++depth;
        return true;
    }
    bool end_array() {
        --depth;
        return true;
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) {
        return false;
    }

    std::vector<Member> members;
    bool isObject = false;

private:
    bool Value(std::optional<std::string> text) {
        if (depth == 1 && isObject) members.back().text = std::move(text);
        return true;
    }

    int depth = 0;
};

/// None when the text is no blob, or too large to be one.
std::optional<std::vector<Member>> ReadBlob(const std::string& json) {
    if (json.size() > CloudSaveMgr::maxBlobBytes) {
        Log::Warning("The cloud save holds {} bytes, far more than a game's progress, and is not read", json.size());
        return std::nullopt;
    }
    BlobReader reader;
    if (!Json::sax_parse(json, &reader) || !reader.isObject) return std::nullopt;
    return std::move(reader.members);
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoringCase(Trim(text), "True")) return true;
    if (EqualsIgnoringCase(Trim(text), "False")) return false;
    return std::nullopt;
}

template <class T>
bool Sound(const SaveDataInfo& info, const std::optional<T>& value) {
    return value && (!info.range || (*value >= info.range->min && *value <= info.range->max));
}

/// Through LocalSave, so the mirror changes only when the store does: a bad value is never uploaded again. False when
/// the text is not a value of the key's type, or not one that its owner reads as it is.
bool Restore(const SaveDataInfo& info, const std::string& text) {
    switch (info.type) {
        case SaveDataType::S_Int: {
            const auto value = ParseInt(text);
            if (Sound(info, value)) LocalSave::SetInt(info.key, *value);
            return Sound(info, value);
        }
        case SaveDataType::S_Float: {
            const auto value = ParseFloat(text);
            if (Sound(info, value)) LocalSave::SetFloat(info.key, *value);
            return Sound(info, value);
        }
        case SaveDataType::S_String: {
            if (info.range && !Sound(info, ParseDouble(text))) return false;
            LocalSave::SetString(info.key, text);
            return true;
        }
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
    if (!dataDic.contains(name)) dataDic.Set(name, {type, name, value.Text(), std::nullopt});
}

void CloudSaveMgr::LimitSaveData(std::string_view key, double min, double max) {
    if (SaveDataInfo* info = dataDic.Find(std::string(key))) info->range = SaveDataRange{min, max};
}

void CloudSaveMgr::SaveData(std::string_view key, const FormatArg& value) {
    if (SaveDataInfo* info = dataDic.Find(std::string(key))) info->value = value.Text();
}

std::string CloudSaveMgr::GetDataJson() const {
    // The keys are unique already, and the ordered map's own insertion would search all the earlier ones each time.
    nlohmann::ordered_json::object_t members;
    members.reserve(dataDic.size());
    for (const auto& [key, info] : dataDic) members.emplace_back(key, info.value);
    return nlohmann::ordered_json(std::move(members))
        .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool CloudSaveMgr::IsBlob(const std::string& json) {
    return ReadBlob(json).has_value();
}

void CloudSaveMgr::LoadData(const std::string& json) {
    const std::optional<std::vector<Member>> blob = ReadBlob(json);
    if (!blob) return;
    Log::Info("Merging with existing game progress.");
    constexpr std::size_t namesShown = 10, longestName = 40;
    std::vector<std::string> unread;
    std::size_t unreadCount = 0;
    for (const auto& [name, text] : *blob) {
        const SaveDataInfo* info = dataDic.Find(name);
        if (info && text && Restore(*info, *text)) continue;
        if (unread.size() < namesShown) unread.push_back(name.substr(0, longestName));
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
