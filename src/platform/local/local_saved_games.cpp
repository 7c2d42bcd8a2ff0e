#include "platform/local/local_saved_games.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/completion_queue.h"
#include "platform/local/whole_file.h"

namespace platform {
namespace {

using Status = SavedGameStatus;

std::optional<SavedGameMetadata> MetadataOn(Status status, const std::string& name, const std::string& description) {
    if (status != Status::Success) return std::nullopt;
    return SavedGameMetadata{name, description};
}

}  // namespace

void LocalSavedGames::Authenticate(std::function<void(bool, const std::string&)> done) {
    completions.Post([this, done = std::move(done)] {
        if (!IsWorking()) return done(false, "The service cannot be reached");
        authenticated = true;
        done(true, "");
    });
}

void LocalSavedGames::OpenWithAutomaticConflictResolution(const std::string& name, MetadataCompletion done) {
    completions.Post([this, name, done = std::move(done)] {
        Contents contents;
        const Status status = Read(name, contents);
        done(status, MetadataOn(status, name, contents.description));
    });
}

void LocalSavedGames::ReadBinaryData(const SavedGameMetadata& game, BytesCompletion done) {
    completions.Post([this, name = game.name, done = std::move(done)] {
        Contents contents;
        const Status status = Read(name, contents);
        done(status, contents.bytes);
    });
}

void LocalSavedGames::CommitUpdate(const SavedGameMetadata& game, std::string description, std::string bytes,
                                   MetadataCompletion done) {
    const Contents contents{std::move(description), std::move(bytes)};
    completions.Post([this, name = game.name, contents, done = std::move(done)] {
        const Status status = Write(name, contents);
        done(status, MetadataOn(status, name, contents.description));
    });
}

Status LocalSavedGames::Admit(const std::string& name) const {
    if (!IsWorking()) return Status::TimeoutError;
    if (!authenticated) return Status::AuthenticationError;
    // The name becomes a file name.
    const bool plain =
        std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
    return plain && !name.empty() ? Status::Success : Status::BadInputError;
}

// A file is the description on a line of its own, then the bytes.
Status LocalSavedGames::Read(const std::string& name, Contents& contents) const {
    if (const Status status = Admit(name); status != Status::Success) return status;
    std::error_code error;
    if (!std::filesystem::exists(PathOf(name), error) && !error) return Status::Success;

    const std::optional<std::string> file = ReadWholeFile(PathOf(name));
    if (!file) return Status::InternalError;
    const std::size_t lineEnd = file->find('\n');
    if (lineEnd != std::string::npos) contents = {file->substr(0, lineEnd), file->substr(lineEnd + 1)};
    return Status::Success;
}

Status LocalSavedGames::Write(const std::string& name, const Contents& contents) const {
    if (const Status status = Admit(name); status != Status::Success) return status;
    if (contents.description.find('\n') != std::string::npos) return Status::BadInputError;
    const bool written = ReplaceWholeFile(PathOf(name), contents.description + '\n' + contents.bytes);
    return written ? Status::Success : Status::InternalError;
}

}  // namespace platform
