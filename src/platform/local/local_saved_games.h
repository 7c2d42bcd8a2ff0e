#pragma once

#include "platform/local/local_service.h"
#include "platform/saved_game_service.h"

namespace platform {

class CompletionQueue;

/// Keeps each saved game as one file of the cloud folder, replaced atomically. Of two phones, the one that has been
/// played for longer wins a conflict, and a tie goes to the last writer.
/// A request is carried out when its completion is due, and fails if the service is down at that moment. At its start
/// the service removes what uploads that were cut short left in the folder.
class LocalSavedGames : public SavedGameService, public LocalService {
public:
    LocalSavedGames(CompletionQueue& queue, std::string cloudFolder);

    void Authenticate(std::function<void(bool, const std::string&)> done) override;
    bool IsAuthenticated() const override { return authenticated; }
    void OpenWithAutomaticConflictResolution(const std::string& name, MetadataCompletion done) override;
    void ReadBinaryData(const SavedGameMetadata& game, BytesCompletion done) override;
    void CommitUpdate(const SavedGameMetadata& game, std::string description, std::chrono::seconds playedTime,
                      std::string bytes, MetadataCompletion done) override;

    std::string PathOf(const std::string& name) const;

private:
    struct Contents;

    void RemoveLeftovers() const;
    SavedGameStatus Admit(const std::string& name) const;
    SavedGameStatus Read(const std::string& name, Contents& contents) const;
    SavedGameStatus Write(const std::string& name, const Contents& contents) const;

    CompletionQueue& completions;
    std::string folder;
    bool authenticated = false;
};

}  // namespace platform
