#include "platform/local/local_saved_games.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "platform/completion_queue.h"
#include "platform/local/whole_file.h"

namespace platform {
namespace {

using Status = SavedGameStatus;
using std::chrono::seconds;

constexpr char playedMark = '\t';  // between the description and the seconds played
constexpr std::string_view extension = ".save";
// A replace takes milliseconds from its draft's making to the rename, so a draft this old was left by a process that
// died in it. A younger one may be another phone's upload that is being written this instant into the shared folder.
constexpr auto leftoverAge = std::chrono::minutes(1);

/// The names that saved games may have, since each becomes a file's name.
bool IsPlainName(std::string_view name) {
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

/// A saved game's draft: `<name>.save.XXXXXX`.
bool IsDraftOfSavedGame(std::string_view fileName) {
    const std::optional<std::string> target = DraftTarget(fileName);
    return target && target->ends_with(extension) &&
           IsPlainName(std::string_view(*target).substr(0, target->size() - extension.size()));
}

}  // namespace

struct LocalSavedGames::Contents {
    std::string description;
    seconds playedTime{0};
    std::string bytes;

    std::optional<SavedGameMetadata> MetadataOn(Status status, const std::string& name) const {
        if (status != Status::Success) return std::nullopt;
        return SavedGameMetadata{name, description, playedTime};
    }

    /// A head without the seconds played is from before they were kept: it counts as never played.
    void ReadHead(const std::string& head) {
        const std::size_t mark = head.rfind(playedMark);
        const std::optional<std::int64_t> played =
            mark == std::string::npos ? std::nullopt : engine::ParseInt64(std::string_view(head).substr(mark + 1));
        if (played && *played >= 0) {
            description = head.substr(0, mark);
            playedTime = seconds(*played);
        } else {
            description = head;
            playedTime = seconds(0);
        }
    }
};

LocalSavedGames::LocalSavedGames(CompletionQueue& queue, std::string cloudFolder)
    : completions(queue), folder(std::move(cloudFolder)) {
    RemoveLeftovers();
}

void LocalSavedGames::RemoveLeftovers() const {
    namespace fs = std::filesystem;
    std::error_code error;
    const auto oldest = fs::file_time_type::clock::now() - leftoverAge;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code unreadable;  // such a file stays, and the search goes on
        if (!IsDraftOfSavedGame(entry->path().filename().string()) || !entry->is_regular_file(unreadable)) continue;
        const fs::file_time_type written = entry->last_write_time(unreadable);
        if (unreadable || written > oldest) continue;
        if (fs::remove(entry->path(), unreadable))
            engine::Log::Info("Saved games: removed {}, left by an upload that was cut short", entry->path().string());
    }
}

std::string LocalSavedGames::PathOf(const std::string& name) const {
    return folder + "/" + name + std::string(extension);
}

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
        done(status, contents.MetadataOn(status, name));
    });
}

void LocalSavedGames::ReadBinaryData(const SavedGameMetadata& game, BytesCompletion done) {
    completions.Post([this, name = game.name, done = std::move(done)] {
        Contents contents;
        const Status status = Read(name, contents);
        done(status, contents.bytes);
    });
}

void LocalSavedGames::CommitUpdate(const SavedGameMetadata& game, std::string description, seconds playedTime,
                                   std::string bytes, MetadataCompletion done) {
    Contents contents{std::move(description), playedTime, std::move(bytes)};
    completions.Post([this, name = game.name, contents = std::move(contents), done = std::move(done)] {
        Contents stored;
        Status status = Read(name, stored);
        if (status == Status::Success && stored.playedTime > contents.playedTime) status = Status::ConflictError;
        if (status == Status::Success) status = Write(name, contents);
        done(status, contents.MetadataOn(status, name));
    });
}

Status LocalSavedGames::Admit(const std::string& name) const {
    if (!IsWorking()) return Status::TimeoutError;
    if (!authenticated) return Status::AuthenticationError;
    return IsPlainName(name) ? Status::Success : Status::BadInputError;
}

// A file is its head on a line of its own, then the bytes. The head is the description, then a tab and the seconds
// played.
Status LocalSavedGames::Read(const std::string& name, Contents& contents) const {
    if (const Status status = Admit(name); status != Status::Success) return status;
    std::error_code error;
    if (!std::filesystem::exists(PathOf(name), error) && !error) return Status::Success;

    const std::optional<std::string> file = ReadWholeFile(PathOf(name));
    if (!file) return Status::InternalError;
    const std::size_t lineEnd = file->find('\n');
    if (lineEnd == std::string::npos) return Status::Success;
    contents.ReadHead(file->substr(0, lineEnd));
    contents.bytes = file->substr(lineEnd + 1);
    return Status::Success;
}

Status LocalSavedGames::Write(const std::string& name, const Contents& contents) const {
    if (const Status status = Admit(name); status != Status::Success) return status;
    if (contents.description.find_first_of("\n\t") != std::string::npos || contents.playedTime < seconds(0))
        return Status::BadInputError;
    const std::string head = contents.description + playedMark + std::to_string(contents.playedTime.count());
    const bool written = ReplaceWholeFile(PathOf(name), head + '\n' + contents.bytes);
    return written ? Status::Success : Status::InternalError;
}

}  // namespace platform
