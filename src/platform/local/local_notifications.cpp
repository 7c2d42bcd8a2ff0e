/*
 * Keeps the scheduled notifications in a map by id and mirrors that map in a JSON file. The
 * constructor loads the file, Schedule and CancelAll change only the map and set a flag, and Flush
 * writes the whole list when the flag is set. Several changes between two flushes therefore cost
 * one write.
 */
#include "platform/local/local_notifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/local/whole_file.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// The id must be set, since it is dereferenced here; Schedule fills it in before it calls this.
Json ToJson(const Notification& notification) {
    Json json{{"id", *notification.id},
              {"title", notification.title},
              {"body", notification.body},
              {"channel", notification.channel},
              {"deliveryTime", notification.deliveryTime},
              {"reschedule", notification.reschedule},
              {"smallIcon", notification.smallIcon},
              {"largeIcon", notification.largeIcon}};
    // Without a badge number the key is left out, which FromJson reads back as none.
    if (notification.badgeNumber) json["badgeNumber"] = *notification.badgeNumber;
    return json;
}

Notification FromJson(const Json& json) {
    Notification notification;
    notification.id = json.at("id").get<int>();
    json.at("title").get_to(notification.title);
    json.at("body").get_to(notification.body);
    json.at("channel").get_to(notification.channel);
    json.at("deliveryTime").get_to(notification.deliveryTime);
    json.at("reschedule").get_to(notification.reschedule);
    json.at("smallIcon").get_to(notification.smallIcon);
    json.at("largeIcon").get_to(notification.largeIcon);
    if (json.contains("badgeNumber")) notification.badgeNumber = json["badgeNumber"].get<int>();
    return notification;
}

// The replace handler substitutes U+FFFD for invalid UTF-8, where the default one would throw out
// of Schedule or Flush. An indent of -1 keeps the text on one line for the log.
std::string ToText(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

LocalNotifications::LocalNotifications(const std::string& folder) : path(folder + "/notifications.json") {
    // A file that cannot be read counts as an empty list. A malformed entry ends the loading, but
    // the entries before it stay in the map.
    try {
        for (const Json& entry : Json::parse(ReadWholeFile(path).value_or("[]"))) {
            const Notification notification = FromJson(entry);
            scheduled[*notification.id] = notification;
        }
    } catch (const Json::exception& error) {
        engine::Log::Warning("Notifications: {} is unreadable and is ignored: {}", path, error.what());
    }
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    engine::Log::Info("Notifications: channel {} ({}: {})", channel.id, channel.name, channel.description);
}

std::optional<int> LocalNotifications::Schedule(Notification notification) {
    if (!IsWorking()) return std::nullopt;
    if (!notification.id) {
        // Takes the lowest free id from 1 up: with 1, 2 and 5 scheduled, it picks 3.
        notification.id = 1;
        while (scheduled.contains(*notification.id)) ++*notification.id;
    }
    engine::Log::Info("Notifications: scheduled {}", ToText(ToJson(notification), -1));
    scheduled[*notification.id] = notification;
    changed = true;
    return notification.id;
}

void LocalNotifications::CancelAll() {
    if (!IsWorking() || scheduled.empty()) return;
    engine::Log::Info("Notifications: cancelled {}", scheduled.size());
    scheduled.clear();
    changed = true;
}

void LocalNotifications::Flush() {
    if (!std::exchange(changed, false)) return;
    Json list = Json::array();
    for (const auto& entry : scheduled) list.push_back(ToJson(entry.second));
    if (!ReplaceWholeFile(path, ToText(list, 2))) engine::Log::Warning("Notifications: {} cannot be written", path);
}

}  // namespace platform
