#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "framework/prelude.h"

/// Schedules reminders with the phone. Its operations do nothing until one stands in the scene.
class NotificationsMgr : public Component {
public:
    static constexpr const char* ChannelId = "game_channel_0";

    void OnCreate() override;

    /// `deliveryTime` is local time. An empty `channelId` is the game's own channel.
    static void SendNotification(const std::string& title, const std::string& body, DateTime deliveryTime,
                                 std::optional<int> id = {}, std::optional<int> badgeNumber = {},
                                 bool reschedule = false, const std::string& channelId = {},
                                 const std::string& smallIcon = {}, const std::string& largeIcon = {});
    /// Dismisses the shown notifications and cancels the scheduled ones.
    static void CleanNotification();

private:
    static constexpr int minApiLevel = 21;

    static inline bool manager = false;  // the channel is registered
};
