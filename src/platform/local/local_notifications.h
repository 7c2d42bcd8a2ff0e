#pragma once

#include <map>

#include "platform/local/local_service.h"
#include "platform/notification_service.h"

namespace platform {

/// Logs reminders and keeps the scheduled ones in notifications.json.
class LocalNotifications : public NotificationService, public LocalService {
public:
    explicit LocalNotifications(const std::string& folder);

    void RegisterChannel(const NotificationChannel& channel) override;
    std::optional<int> Schedule(Notification notification) override;
    void CancelAll() override;

    const std::map<int, Notification>& Scheduled() const { return scheduled; }
    /// Rewrites the file when the list has changed.
    void Flush();

private:
    std::string path;
    std::map<int, Notification> scheduled;
    bool changed = false;
};

}  // namespace platform
