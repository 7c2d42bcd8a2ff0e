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
    /// Tells what the owner of a registered key reads as it is: a finite number from `min` to `max`.
    void LimitSaveData(std::string_view key, double min, double max);

    /// A JSON object of texts, in the order of registration.
    std::string GetDataJson() const;
    /// Beyond this, a blob is not read at all: a real one is some tens of kilobytes.
    static constexpr std::size_t maxBlobBytes = 1 << 20;
    static bool IsBlob(const std::string& json);
    /// Writes the blob's registered keys into the store, apart from values that their owners would not read as they
    /// are: those keep the stored value. The owners must then reload.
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
