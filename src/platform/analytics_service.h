#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// The four receivers of events: product analytics, the event and revenue log, the social network, attribution.
enum class AnalyticsChannel { Product, Events, Social, Attribution };

using AnalyticsValue = std::variant<std::string, double>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// Analytics and attribution, and the remote configuration that product analytics delivers.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void Start(AnalyticsChannel channel, std::function<void(bool available)> done) = 0;
    virtual bool IsStarted(AnalyticsChannel channel) const = 0;

    /// `kind` is the receiver's own category of report: "design", "progression", "ad", "custom", "revenue"...
    virtual void Send(AnalyticsChannel channel, std::string_view kind, std::string_view name,
                      const AnalyticsParameters& parameters = {}) = 0;

    /// The handler runs once the Product channel has started, also when it subscribes after that.
    virtual void OnRemoteConfig(std::function<void()> handler) = 0;
    /// Empty for an unknown key and before the configuration has arrived.
    virtual std::string RemoteValue(std::string_view key) const = 0;
};

}  // namespace platform
