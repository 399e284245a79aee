/*
 * Drives local reminders by moving a fake wall clock and polling, with no real waiting. The
 * fixture schedules as the game does, and the tests read the outcome from the pending list and
 * from the "Due" entries in the journal. They cover when a reminder falls due, how a channel's
 * deletion or reuse affects what is pending, and which sends are dropped.
 */
#include "device/LocalNotifications.h"

#include "DeviceTestSupport.h"
#include "engine/core/Debug.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Debug;
using namespace engine::device;

class NotificationsTest : public ::testing::Test {
protected:
    // The game's way: delete the channel, register it anew, send on it.
    void Schedule(const std::string& channel, const std::string& text, std::int64_t delay) {
        notifications_.DeleteChannel(channel);
        notifications_.RegisterChannel(
            {channel, "Default Channel", NotificationImportance::High, "Generic notifications"});
        // The due time is absolute, the fake clock's present value plus the delay in seconds, so
        // later steps of the clock bring it nearer.
        notifications_.Send(channel, "", text, runtime_.wall + delay);
    }

    std::vector<std::string> DueTexts() const {
        std::vector<std::string> texts;
        // Of a "Due" entry, argument 0 is the channel and argument 2 the text.
        for (const auto& entry : journal_.EntriesOf(LocalNotifications::Sink)) {
            if (entry.operation == "Due") {
                texts.push_back(entry.arguments[0] + ": " + entry.arguments[2]);
            }
        }
        return texts;
    }

    devicetest::FakeRuntime runtime_;
    Journal journal_;
    // Declared last because it is built from the journal and the clock above, and members are
    // initialised in declaration order.
    LocalNotifications notifications_{journal_, runtime_.WallClock()};
};

TEST_F(NotificationsTest, RemindersFallDueOnTheWallClock) {
    Schedule("Sign", "Come back for your sign-in gift", 86400);
    Schedule("Wheel", "The wheel is ready", 300);
    ASSERT_EQ(notifications_.Pending().size(), 2u);

    struct Step {
        std::int64_t advance;
        std::vector<std::string> dueSoFar;
        std::size_t pending;
    };
    // The advances add up to 0, 299, 300, 86300 and 86400 seconds. The wheel is therefore still
    // pending one second early and due exactly at 300, and it is not reported again by later
    // polls.
    const Step steps[] = {
        {0, {}, 2},
        {299, {}, 2},
        {1, {"Wheel: The wheel is ready"}, 1},
        {86000, {"Wheel: The wheel is ready"}, 1},
        {100, {"Wheel: The wheel is ready", "Sign: Come back for your sign-in gift"}, 0},
    };
    const auto start = runtime_.wall;
    for (const auto& step : steps) {
        runtime_.wall += step.advance;
        SCOPED_TRACE(runtime_.wall - start);
        // Emptied before each poll, so the last log text checked after the loop comes from the
        // final step.
        Debug::ClearJournal();
        notifications_.Poll();
        EXPECT_EQ(DueTexts(), step.dueSoFar);
        EXPECT_EQ(notifications_.Pending().size(), step.pending);
    }
    EXPECT_EQ(Debug::Journal().back().text, "Notification [Sign] : Come back for your sign-in gift");
}

TEST_F(NotificationsTest, ChannelsCancelOrReplaceTheirReminders) {
    Schedule("Sign", "first", 100);
    Schedule("Wheel", "wheel", 300);
    Schedule("Sign", "second", 200);
    ASSERT_EQ(notifications_.Pending().size(), 2u) << "scheduling again replaced the first sign-in reminder";
    // The pending list keeps the order of sending, not of due time: the new sign-in reminder is
    // due at 200, before the wheel at 300, yet stands second.
    EXPECT_EQ(notifications_.Pending()[1].text, "second");

    notifications_.DeleteChannel("Sign");
    ASSERT_EQ(notifications_.Pending().size(), 1u);
    EXPECT_EQ(notifications_.Pending()[0].channelId, "Wheel");
    ASSERT_EQ(notifications_.Channels().size(), 1u);

    // This passes both due times, 200 and 300, so the deleted channel's silence shows that its
    // reminder was cancelled and not merely late.
    runtime_.wall += 1000;
    notifications_.Poll();
    EXPECT_EQ(DueTexts(), (std::vector<std::string>{"Wheel: wheel"}));
}

TEST_F(NotificationsTest, SendsAreDroppedWithoutPermissionOrChannel) {
    notifications_.SetPermissionGranted(false);
    Schedule("Wheel", "wheel", 300);
    notifications_.SetPermissionGranted(true);
    // Permission is back by now, so the unregistered channel alone causes this second drop.
    notifications_.Send("Nowhere", "", "lost", runtime_.wall);
    EXPECT_TRUE(notifications_.Pending().empty());
    EXPECT_EQ(journal_.Count(LocalNotifications::Sink, "Dropped"), 2u);
    // Without permission the channel is still registered and journaled; just the send is dropped.
    EXPECT_EQ(journal_.EntriesOf(LocalNotifications::Sink).at(1),
              (JournalEntry{"notifications",
                            "RegisterChannel",
                            {"Wheel", "Default Channel", "high", "Generic notifications"}}));
}

} // namespace
