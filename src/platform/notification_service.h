#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// A category of notifications that the player can silence in the phone's settings.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

/// A reminder that the phone shows at a later time.
struct Notification {
    std::optional<int> id;  // replaces an earlier one of the same id; without it the service picks one
    std::string title;
    std::string body;
    std::string channel;
    std::int64_t deliveryTime = 0;  // Unix seconds
    std::optional<int> badgeNumber;
    bool reschedule = false;
    std::string smallIcon;
    std::string largeIcon;
};

/// Local notifications.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// The id it was queued under, or nothing on failure.
    virtual std::optional<int> Schedule(Notification notification) = 0;
    /// Dismisses the shown ones and cancels the scheduled ones.
    virtual void CancelAll() = 0;
};

}  // namespace platform
