#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "framework/core/singleton.h"
#include "platform/saved_game_service.h"

/// The client of the one saved game. Requests may overlap: each carries its own data and completion.
/// A failed save or load is logged, and its action does not run.
class GPG_CloudSaveSystem : public Singleton<GPG_CloudSaveSystem> {
public:
    using Action = std::function<void()>;
    using Metadata = std::optional<platform::SavedGameMetadata>;
    /// A blob as it was read, and how long its game had been played.
    struct Download {
        std::string blob;
        std::chrono::seconds playedTime{0};
    };

    static constexpr const char* m_saveName = "game_save_name";

    bool Authenticated() const;
    void SaveToCloud(Action action);
    /// The action gets no metadata when the saved game could not be opened.
    void CheckGameData(std::function<void(const Metadata&)> action);

    /// Fetches the blob and holds it. The store is left alone, since play goes on until the player confirms.
    void LoadFromCloud(Action action);
    /// From the request until it fails or its blob is taken.
    bool IsLoadPending() const { return pendingLoad != 0; }
    /// Ends the pending load, even one still under way, and gives its blob if that has arrived.
    std::optional<Download> TakeDownload();

private:
    void OnRead(platform::SavedGameStatus status, Download read, const Action& action);
    static bool IsUsable(const std::string& bytes);

    int pendingLoad = 0;  // its number, or 0
    int loadCount = 0;
    std::optional<std::string> saveString;
    std::chrono::seconds savePlayedTime{0};
};
