#include "framework/cloud/gpg_cloud_save_system.h"

#include "framework/cloud/cloud_save_mgr.h"
#include "framework/prelude.h"
#include "platform/platform.h"

using platform::SavedGames;
using Status = platform::SavedGameStatus;

bool GPG_CloudSaveSystem::Authenticated() const {
    return SavedGames().IsAuthenticated();
}

void GPG_CloudSaveSystem::CheckGameData(std::function<void(const Metadata&)> action) {
    SavedGames().OpenWithAutomaticConflictResolution(m_saveName,
                                                     [action = std::move(action)](Status status, const Metadata& game) {
                                                         if (status != Status::Success)
                                                             Log::Warning("Error opening game: {}", NameOf(status));
                                                         action(game);
                                                     });
}

void GPG_CloudSaveSystem::SaveToCloud(Action action) {
    if (!Authenticated()) return Log::Info("Not authenticated!");
    Log::Info("Saving progress to the cloud... filename: {}", m_saveName);

    const auto onWritten = [action = std::move(action)](Status status, const Metadata& game) {
        if (status != Status::Success) return Log::Warning("Error saving game: {}", NameOf(status));
        Log::Info("Game {} written", game->description);
        if (action) action();
    };
    CheckGameData([blob = CloudSaveMgr::Instance().GetDataJson(), onWritten](const Metadata& game) {
        if (!game) return;
        const DateTime today = Clock::Local();
        SavedGames().CommitUpdate(*game, Format("{0}/{1}/{2}", today.month, today.day, today.year), blob, onWritten);
    });
}

void GPG_CloudSaveSystem::LoadFromCloud(Action action) {
    if (!Authenticated()) return Log::Info("Not authenticated!");
    Log::Info("Loading game progress from the cloud.");

    saveString.reset();
    const int load = pendingLoad = ++loadCount;
    const auto onRead = [this, load, action = std::move(action)](Status status, const std::string& bytes) {
        if (pendingLoad == load) OnRead(status, bytes, action);
    };
    CheckGameData([this, load, onRead](const Metadata& game) {
        if (pendingLoad != load) return;
        if (game) {
            SavedGames().ReadBinaryData(*game, onRead);
        } else {
            pendingLoad = 0;
        }
    });
}

void GPG_CloudSaveSystem::OnRead(Status status, const std::string& bytes, const Action& action) {
    if (status == Status::Success) {
        Log::Info("SaveGameLoaded, success={}", NameOf(status));
    } else {
        Log::Warning("Error reading game: {}", NameOf(status));
    }
    if (status != Status::Success || !IsUsable(bytes)) {
        pendingLoad = 0;
        return;
    }
    saveString = bytes;
    if (action) action();
}

bool GPG_CloudSaveSystem::IsUsable(const std::string& bytes) {
    if (bytes.empty()) {
        Log::Info("No data saved to the cloud yet...");
        return false;
    }
    Log::Info("Decoding cloud data from bytes.");
    if (CloudSaveMgr::IsBlob(bytes)) return true;
    Log::Warning("Loaded save string doesn't have any content");
    return false;
}

std::optional<std::string> GPG_CloudSaveSystem::TakeDownload() {
    pendingLoad = 0;
    return std::exchange(saveString, std::nullopt);
}
