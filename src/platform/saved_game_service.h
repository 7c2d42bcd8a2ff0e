#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class SignInStatus { Success = 0, Canceled = 2 };
enum class SavedGameStatus {
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,
    AuthenticationError = -3,
    BadInputError = -4,
    /// The saved game holds a copy that has been played for longer, and it stays.
    ConflictError = -5
};

const char* NameOf(SignInStatus status);
const char* NameOf(SavedGameStatus status);

/// What is known of a saved game without reading it. One that was never written has an empty description.
struct SavedGameMetadata {
    std::string name;
    std::string description;
    std::chrono::seconds playedTime{0};  // as the last commit gave it
};

/// Sign-in, and named saved games that follow the player from phone to phone.
class SavedGameService {
public:
    /// The metadata is missing unless the status is Success.
    using MetadataCompletion = std::function<void(SavedGameStatus, const std::optional<SavedGameMetadata>&)>;
    using BytesCompletion = std::function<void(SavedGameStatus, const std::string& bytes)>;

    virtual ~SavedGameService() = default;

    virtual void Authenticate(std::function<void(bool success, const std::string& message)> done) = 0;
    virtual bool IsAuthenticated() const = 0;

    /// Conflicts between phones are resolved by the service: the copy played for longer wins.
    virtual void OpenWithAutomaticConflictResolution(const std::string& name, MetadataCompletion done) = 0;
    virtual void ReadBinaryData(const SavedGameMetadata& game, BytesCompletion done) = 0;
    /// Replaces the description, the played time and the bytes together, unless the saved game has been played for
    /// longer than `playedTime`: then nothing changes and the status is ConflictError.
    virtual void CommitUpdate(const SavedGameMetadata& game, std::string description, std::chrono::seconds playedTime,
                              std::string bytes, MetadataCompletion done) = 0;
};

}  // namespace platform
