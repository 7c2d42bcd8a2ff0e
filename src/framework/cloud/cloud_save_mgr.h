#pragma once

#include <functional>
#include <optional>

#include "engine/core/ordered_map.h"
#include "framework/cloud/save_data_info.h"
#include "framework/core/singleton.h"
#include "platform/saved_game_service.h"

/// Mirrors the keys that travel with the cloud save, turns them into the blob and back, and paces the uploads.
class CloudSaveMgr : public Singleton<CloudSaveMgr> {
public:
    /// Registers a key; the first registration stays.
    void AddSaveData(SaveDataType type, std::string_view key, const FormatArg& value);
    /// Mirrors a write; nothing for a key that is not registered.
    void SaveData(std::string_view key, const FormatArg& value);

    /// A JSON object of texts, in the order of registration.
    std::string GetDataJson() const;
    static bool IsBlob(const std::string& json);
    /// Writes the blob's registered keys into the store. Their owners must then reload.
    void LoadData(const std::string& json);

    void Update();
    /// Dropped, with its action, when not signed in or during an advertisement; unless forced, also during the
    /// cool-down and while it might overwrite a copy that the player wants.
    void SaveToCloud(bool force, std::function<void()> action = {});

    bool HasAuth() const;
    /// Refreshes what is known of the saved game; the action learns whether the cloud answered.
    void CheckData(std::function<void(bool checked)> action);
    /// The date of the last upload, or "".
    std::string GetDataDate() const;
    bool HasData() const { return !GetDataDate().empty(); }

private:
    static constexpr float maxCoolTime = 900;  // seconds between unforced uploads

    bool MayUploadUnasked() const;

    OrderedMap<std::string, SaveDataInfo> dataDic;
    std::optional<platform::SavedGameMetadata> gameData;
    bool canSave = false;
    float curCoolTime = 0;
};
