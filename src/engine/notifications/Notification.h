// A local notification, and the channels that notifications are sorted into.
#pragma once

#include <optional>
#include <string>

namespace Engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    std::string title;
    std::string body;
    // In seconds since 1970-01-01 UTC.
    double deliveryTime = 0;
    std::optional<int> badgeNumber;
    // When its time comes while the game is in front, it waits until the player has left.
    bool reschedule = false;
    std::string channelId;
    std::string smallIcon;
    std::string largeIcon;
    // Given by the manager when it accepts the notification.
    std::optional<int> id;
};

} // namespace Engine
