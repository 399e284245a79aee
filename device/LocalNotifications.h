#pragma once

#include "device/DeviceClocks.h"
#include "device/Journal.h"
#include "device/Notifications.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::device {

// The desktop's notifications: channels and pending reminders are kept; a reminder whose time
// has come on the wall clock is logged and journaled when Poll runs.
class LocalNotifications final : public Notifications {
public:
    static constexpr const char* Sink = "notifications";

    struct Reminder {
        std::string channelId;
        std::string title;
        std::string text;
        std::int64_t fireTime = 0;
    };

    LocalNotifications(Journal& journal, WallClockFunction wallClock);

    void DeleteChannel(const std::string& channelId) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(const std::string& channelId, const std::string& title, const std::string& text,
              std::int64_t fireTime) override;

    // Shows the reminders that are due, earliest first.
    void Poll();

    // Controls.
    const std::vector<Reminder>& Pending() const { return pending_; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    // Without permission, sends are dropped.
    void SetPermissionGranted(bool granted) { permissionGranted_ = granted; }

private:
    Journal& journal_;
    WallClockFunction wallClock_;
    std::vector<NotificationChannel> channels_;
    std::vector<Reminder> pending_;
    bool permissionGranted_ = true;
};

} // namespace engine::device
