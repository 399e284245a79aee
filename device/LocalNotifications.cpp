/*
 * Keeps notification channels and a list of pending reminders in memory. Send accepts a reminder
 * only with permission and a registered channel, so RegisterChannel has to come first. Time passes
 * only through Poll, which compares fire times with the wall clock and takes out what is due; both
 * must use the same unit.
 */
#include "device/LocalNotifications.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>
#include <utility>

namespace engine::device {
namespace {

const char* ImportanceName(NotificationImportance importance) {
    switch (importance) {
    case NotificationImportance::None:
        return "none";
    case NotificationImportance::Min:
        return "min";
    case NotificationImportance::Low:
        return "low";
    case NotificationImportance::Default:
        return "default";
    case NotificationImportance::High:
        break;
    }
    return "high";
}

} // namespace

LocalNotifications::LocalNotifications(Journal& journal, WallClockFunction wallClock)
    : journal_(journal), wallClock_(std::move(wallClock)) {
    // An empty function is refused here rather than at the first Poll, where calling it would
    // throw.
    if (!wallClock_) {
        throw std::invalid_argument("LocalNotifications needs a wall clock");
    }
}

void LocalNotifications::DeleteChannel(const std::string& channelId) {
    journal_.Record(Sink, "DeleteChannel", {channelId});
    std::erase_if(channels_, [&](const NotificationChannel& channel) { return channel.id == channelId; });
    // Reminders waiting on the channel go with it, without a "Dropped" record.
    std::erase_if(pending_, [&](const Reminder& reminder) { return reminder.channelId == channelId; });
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    journal_.Record(Sink, "RegisterChannel",
                    {channel.id, channel.name, ImportanceName(channel.importance), channel.description});
    // Ids stay unique: registering a known id replaces that channel in place and keeps its
    // position.
    for (auto& existing : channels_) {
        if (existing.id == channel.id) {
            existing = channel;
            return;
        }
    }
    channels_.push_back(channel);
}

void LocalNotifications::Send(const std::string& channelId, const std::string& title, const std::string& text,
                              std::int64_t fireTime) {
    journal_.Record(Sink, "Send", {channelId, title, text, std::to_string(fireTime)});
    // Tested before the channel, so a send that fails both is journaled as "permission denied".
    // Permission counts at this moment only; withdrawing it later leaves pending reminders in the
    // list.
    if (!permissionGranted_) {
        journal_.Record(Sink, "Dropped", {channelId, "permission denied"});
        return;
    }
    const bool known =
        std::any_of(channels_.begin(), channels_.end(),
                    [&](const NotificationChannel& channel) { return channel.id == channelId; });
    if (!known) {
        Debug::LogWarning(fmt::format("Notifications: no channel '{}'; the reminder is dropped", channelId));
        journal_.Record(Sink, "Dropped", {channelId, "no channel"});
        return;
    }
    pending_.push_back({channelId, title, text, fireTime});
}

void LocalNotifications::Poll() {
    const std::int64_t now = wallClock_();
    std::vector<Reminder> due;
    std::erase_if(pending_, [&](const Reminder& reminder) {
        // A reminder due exactly now fires: with now at 100, those at 90 and 100 are taken and one
        // at 120 stays.
        if (reminder.fireTime > now) {
            return false;
        }
        due.push_back(reminder);
        return true;
    });
    // The stable sort keeps reminders with equal fire times in the order they were sent.
    std::stable_sort(due.begin(), due.end(),
                     [](const Reminder& a, const Reminder& b) { return a.fireTime < b.fireTime; });
    for (const auto& reminder : due) {
        Debug::Log(
            fmt::format("Notification [{}] {}: {}", reminder.channelId, reminder.title, reminder.text));
        journal_.Record(Sink, "Due", {reminder.channelId, reminder.title, reminder.text});
    }
}

} // namespace engine::device
