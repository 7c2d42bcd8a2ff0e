/*
 * Schedules local notifications through the platform. `OnCreate` registers the default channel and
 * sets `manager`, without which `SendNotification` does nothing; delivery times come in as local
 * time and are converted to Unix seconds.
 */
#include "services/device/notifications_mgr.h"

#include <cmath>

#include "platform/device_service.h"
#include "platform/notification_service.h"
#include "platform/platform.h"

namespace {

std::int64_t LocalToUnix(DateTime local) {
    // The two readings may fall in different seconds; time zones differ by whole minutes.
    const double minutesAhead = static_cast<double>(Clock::Local().ToUnix() - Clock::UnixSeconds()) / 60;
    // Two hours ahead may read as 7199 seconds, or 119.98 minutes; rounding gives 120, so exactly
    // 7200 seconds are subtracted.
    return local.ToUnix() - std::llround(minutesAhead) * 60;
}

}  // namespace

void NotificationsMgr::OnCreate() {
    const int level = platform::Device().ApiLevel();
    if (level < minApiLevel) {
        Log::Info("【Skip NotificationsMgr Init :{}", level);
        return;
    }
    // The channel is registered before sending is allowed, since notifications that name no
    // channel use it.
    platform::Notifications().RegisterChannel({ChannelId, "Default Game Channel", "Generic notifications"});
    manager = true;
}

void NotificationsMgr::SendNotification(const std::string& title, const std::string& body, DateTime deliveryTime,
                                        std::optional<int> id, std::optional<int> badgeNumber, bool reschedule,
                                        const std::string& channelId, const std::string& smallIcon,
                                        const std::string& largeIcon) {
    if (!manager) return;
    const platform::Notification notification{
        .id = id,
        .title = title,
        .body = body,
        .channel = channelId.empty() ? ChannelId : channelId,
        .deliveryTime = LocalToUnix(deliveryTime),
        .badgeNumber = badgeNumber,
        .reschedule = reschedule,
        .smallIcon = smallIcon,
        .largeIcon = largeIcon,
    };
    // An empty result means there is no id to log.
    if (const auto queued = platform::Notifications().Schedule(notification)) {
        Log::Info("Queued notification {} for {}", *queued, notification.deliveryTime);
    }
}

void NotificationsMgr::CleanNotification() {
    // Tests the level itself instead of `manager`, so it also works before `OnCreate` has run.
    if (platform::Device().ApiLevel() >= minApiLevel) platform::Notifications().CancelAll();
}
