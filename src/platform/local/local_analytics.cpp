/*
 * Appends events to a size-limited log file and plays the part of remote configuration from a map
 * in memory. Starting a channel is answered through the completion queue; once the Product channel
 * is up, the waiting configuration handlers are posted and RemoteValue begins to answer. Send does
 * not look at whether its channel has started, only at whether the service works.
 */
#include "platform/local/local_analytics.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/clock.h"
#include "platform/completion_queue.h"

namespace platform {
namespace {

constexpr const char* channelNames[] = {"product", "events", "social", "attribution"};

}  // namespace

LocalAnalytics::LocalAnalytics(CompletionQueue& queue, const std::string& folder)
    : completions(queue), path(folder + "/analytics.log") {}

void LocalAnalytics::Start(AnalyticsChannel channel, std::function<void(bool)> done) {
    completions.Post([this, channel, done = std::move(done)] {
        started[static_cast<std::size_t>(channel)] = IsWorking();
        // Handlers are posted from inside a delivery, so they run in the next one, after `done`
        // has been told that the channel started.
        DeliverRemoteConfig();
        if (done) done(IsWorking());
    });
}

bool LocalAnalytics::IsStarted(AnalyticsChannel channel) const {
    return started[static_cast<std::size_t>(channel)];
}

void LocalAnalytics::OnRemoteConfig(std::function<void()> handler) {
    configHandlers.push_back(std::move(handler));
    DeliverRemoteConfig();
}

void LocalAnalytics::DeliverRemoteConfig() {
    if (!IsStarted(AnalyticsChannel::Product)) return;
    // Taking the list out leaves it empty, so a second start of the channel does not run a handler
    // twice.
    for (auto& handler : std::exchange(configHandlers, {})) completions.Post(std::move(handler));
}

std::string LocalAnalytics::RemoteValue(std::string_view key) const {
    const auto found = remoteValues.find(key);
    return IsStarted(AnalyticsChannel::Product) && found != remoteValues.end() ? found->second : std::string();
}

void LocalAnalytics::Send(AnalyticsChannel channel, std::string_view kind, std::string_view name,
                          const AnalyticsParameters& parameters) {
    if (!IsWorking()) return;
    std::string line = fmt::format("{} {} {} {}", engine::Clock::UnixSeconds(),
                                   channelNames[static_cast<std::size_t>(channel)], kind, name);
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.first, value); }, parameter.second);
    }
    // A line break inside a name or value would split one event into two lines.
    std::ranges::replace(line, '\n', ' ');
    Append(line + '\n');
}

// Analytics is best effort: an event that the disk refuses is dropped, and the next one tries again.
void LocalAnalytics::Append(const std::string& line) {
    std::error_code error;
    if (!log.is_open()) {
        logBytes = std::filesystem::file_size(path, error);
        if (error) logBytes = 0;
    }
    // The limit is 524288 bytes: with 524200 in the file, a line of 88 still fits and one of 89
    // moves the file aside first. The stream is closed before its file is renamed; if that fails,
    // this event is dropped and the next call measures the file again.
    if (logBytes + line.size() > maxLogBytes) {
        log.close();
        std::filesystem::rename(path, path + ".1", error);
        if (error) return;
        logBytes = 0;
    }
    if (!log.is_open()) log.open(path, std::ios::app);
    logBytes += line.size();
    // Closing after a failed write makes the next call measure and reopen the file, as a stream in
    // a failed state would refuse all further lines.
    if (!(log << line << std::flush)) log.close();
}

}  // namespace platform
