/*
 * Talks to the saved-game service in two steps: the game is opened for its metadata, which the
 * write or read then needs. A save fixes its blob and played time when it is requested and commits
 * them once the open succeeds. A load is numbered, and its checked bytes stay in memory until
 * TakeDownload hands them over.
 */
#include "framework/cloud/gpg_cloud_save_system.h"

#include "framework/cloud/cloud_save_mgr.h"
#include "framework/prelude.h"
#include "platform/platform.h"
#include "services/analytics/time_count_ctrl.h"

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
                                                         // Runs after a failure too: CloudSaveMgr has to
                                                         // learn that no answer came, and a load has to clear
                                                         // its pending number.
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
    // The service keeps the copy that has been played for longer, so a phone that is behind cannot replace it.
    const std::chrono::seconds played = std::chrono::minutes(TimeCountCtrl::Instance().CountMinute());
    // The blob is built now, not when the open completes, so it matches `played`. Progress made in
    // between waits for a later upload.
    CheckGameData([blob = CloudSaveMgr::Instance().GetDataJson(), played, onWritten](const Metadata& game) {
        if (!game) return;
        const DateTime today = Clock::Local();
        const std::string date = Format("{0}/{1}/{2}", today.month, today.day, today.year);
        SavedGames().CommitUpdate(*game, date, played, blob, onWritten);
    });
}

void GPG_CloudSaveSystem::LoadFromCloud(Action action) {
    if (!Authenticated()) return Log::Info("Not authenticated!");
    Log::Info("Loading game progress from the cloud.");

    saveString.reset();
    // Starting load 2 while load 1 is under way makes the pending number 2, so both steps of load
    // 1 find a mismatch and stop. TakeDownload sets 0, which matches no load because the count
    // starts at 1.
    const int load = pendingLoad = ++loadCount;
    CheckGameData([this, load, action = std::move(action)](const Metadata& game) {
        if (pendingLoad != load) return;
        if (!game) {
            pendingLoad = 0;
            return;
        }
        SavedGames().ReadBinaryData(
            *game, [this, load, played = game->playedTime, action](Status status, const std::string& bytes) {
                if (pendingLoad == load) OnRead(status, {bytes, played}, action);
            });
    });
}

void GPG_CloudSaveSystem::OnRead(Status status, Download read, const Action& action) {
    if (status == Status::Success) {
        Log::Info("SaveGameLoaded, success={}", NameOf(status));
    } else {
        Log::Warning("Error reading game: {}", NameOf(status));
    }
    // A failure ends the load without running the action, so WaitWindow gets no success and its
    // timeout offers the way out. After a success the number stays set until TakeDownload, which
    // keeps unforced uploads off the copy while the player decides.
    if (status != Status::Success || !IsUsable(read.blob)) {
        pendingLoad = 0;
        return;
    }
    saveString = std::move(read.blob);
    savePlayedTime = read.playedTime;
    if (action) action();
}

bool GPG_CloudSaveSystem::IsUsable(const std::string& bytes) {
    if (bytes.empty()) {
        Log::Info("No data saved to the cloud yet...");
        return false;
    }
    Log::Info("Decoding cloud data from bytes.");
    if (CloudSaveMgr::IsBlob(bytes)) return true;
    // An oversized blob has already had its own warning from the reader.
    if (bytes.size() <= CloudSaveMgr::maxBlobBytes) Log::Warning("Loaded save string doesn't have any content");
    return false;
}

std::optional<GPG_CloudSaveSystem::Download> GPG_CloudSaveSystem::TakeDownload() {
    pendingLoad = 0;
    // Emptied as it is taken, so one download cannot be restored twice.
    std::optional<std::string> blob = std::exchange(saveString, std::nullopt);
    if (!blob) return std::nullopt;
    return Download{std::move(*blob), savePlayedTime};
}
