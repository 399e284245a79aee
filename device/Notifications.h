#pragma once

#include <cstdint>
#include <string>

namespace engine::device {

enum class NotificationImportance { None, Min, Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    NotificationImportance importance = NotificationImportance::Default;
    std::string description;
};

// The device's local notifications (reminders).
class Notifications {
public:
    virtual ~Notifications() = default;
    // Also cancels the channel's pending reminders.
    virtual void DeleteChannel(const std::string& channelId) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // fireTime is UTC seconds since the Unix epoch.
    virtual void Send(const std::string& channelId, const std::string& title, const std::string& text,
                      std::int64_t fireTime) = 0;
};

} // namespace engine::device
