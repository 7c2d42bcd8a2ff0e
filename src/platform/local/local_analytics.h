/*
 * Keeps the state of the local analytics: which channels have started, who still waits for the
 * configuration, the values it holds and the open log. Values can be set at any time, but they are
 * readable only while the Product channel counts as started.
 */
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <map>

#include "platform/analytics_service.h"
#include "platform/local/local_service.h"

namespace platform {

class CompletionQueue;

/// Writes each event as a line of analytics.log. A full log becomes analytics.log.1, replacing the one before it.
class LocalAnalytics : public AnalyticsService, public LocalService {
public:
    static constexpr std::uintmax_t maxLogBytes = std::uintmax_t{512} * 1024;

    LocalAnalytics(CompletionQueue& queue, const std::string& folder);

    void Start(AnalyticsChannel channel, std::function<void(bool)> done) override;
    bool IsStarted(AnalyticsChannel channel) const override;
    void Send(AnalyticsChannel channel, std::string_view kind, std::string_view name,
              const AnalyticsParameters& parameters = {}) override;
    void OnRemoteConfig(std::function<void()> handler) override;
    std::string RemoteValue(std::string_view key) const override;

    void SetRemoteValue(const std::string& key, std::string value) { remoteValues[key] = std::move(value); }
    const std::string& LogPath() const { return path; }

private:
    void DeliverRemoteConfig();
    void Append(const std::string& line);

    CompletionQueue& completions;
    std::array<bool, 4> started{};
    // Only those not yet posted; each is removed when its turn comes.
    std::vector<std::function<void()>> configHandlers;
    // std::less<> lets RemoteValue search with a string_view without building a string.
    std::map<std::string, std::string, std::less<>> remoteValues{{"JoinPanel", "A"}};

    std::string path;
    std::ofstream log;
    // Valid while `log` is open; Append measures the file again before reopening it.
    std::uintmax_t logBytes = 0;
};

}  // namespace platform
