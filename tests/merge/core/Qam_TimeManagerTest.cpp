/*
 * Checks how Qam_TimeManager works out the time since the player left. The exit is a stamp in the
 * preference Qam_LastTime, and the present is the test world's wall clock, which the tests move by
 * hand. The answer comes as whole seconds, minutes or hours, each for the entire span.
 */
#include "merge/core/Qam_TimeManager.h"
#include "engine/core/Debug.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/text/PackedStamp.h"
#include "engine/text/TimeSpan.h"

#include <gtest/gtest.h>

namespace {

using zereziv::Qam_TimeManager;
using zereziv::TimeType;

class Qam_TimeManagerTest : public ::testing::Test {
protected:
    // Writes the stamp from the local time together with its offset, so a later change of the
    // offset can be told from time that has passed.
    void StoreExitNow() {
        const auto& clock = test.wallClock();
        engine::PlayerPrefs::SetString("Qam_LastTime",
                                       engine::PackedStampText(clock.Now(), clock.TimeZone()));
    }
    int Away(TimeType type) { return Qam_TimeManager::Instance()->GetOfflineTimeToInt(type); }

    engine::testing::TestWorld test;
};

// A player who never left has no stamp. That gives 0 and no line in the journal, unlike a stamp
// that cannot be read.
TEST_F(Qam_TimeManagerTest, WithoutAStampNoTimeHasPassed) {
    EXPECT_EQ(Away(TimeType::Second), 0);
    EXPECT_EQ(Away(TimeType::Hour), 0);
    EXPECT_TRUE(engine::Debug::Journal().empty());
}

// Each unit holds the whole span, rounded down, and not a part of a clock reading: 3599 seconds
// are 0 hours and 59 minutes, and three days are 72 hours or 4320 minutes.
TEST_F(Qam_TimeManagerTest, TheTimeAwayCountsWholeUnitsSinceTheStamp) {
    StoreExitNow();
    EXPECT_EQ(Away(TimeType::Second), 0);
    const struct {
        double after;
        int hours;
        int minutes;
        int seconds;
    } cases[] = {{90, 0, 1, 90}, {3599, 0, 59, 3599}, {7200, 2, 120, 7200}, {3 * 86400, 72, 4320, 259200}};
    double elapsed = 0;
    for (const auto& c : cases) {
        // Advance moves on from the present, while the cases count from the stamp, so only the
        // difference is added: 90, then 3509, then 3601 seconds.
        test.wallClock().Advance(engine::TimeSpan::FromSeconds(c.after - elapsed));
        elapsed = c.after;
        EXPECT_EQ(Away(TimeType::Hour), c.hours) << c.after;
        EXPECT_EQ(Away(TimeType::Minute), c.minutes) << c.after;
        EXPECT_EQ(Away(TimeType::Second), c.seconds) << c.after;
    }
}

TEST_F(Qam_TimeManagerTest, AChangeOfTheLocalOffsetAddsNoTimeAway) {
    StoreExitNow();
    test.wallClock().Advance(engine::TimeSpan::FromSeconds(30));
    // The local time jumps by the change of offset, but only the 30 seconds really passed.
    test.wallClock().SetOffset(engine::TimeSpan::FromHours(9));
    EXPECT_EQ(Away(TimeType::Second), 30);
}

TEST_F(Qam_TimeManagerTest, AClockSetBackGivesANegativeSpanAndAnUnreadableStampNone) {
    StoreExitNow();
    test.wallClock().Advance(engine::TimeSpan::FromSeconds(-120));
    // The span is not held at zero, so callers have to be ready for negative values.
    EXPECT_EQ(Away(TimeType::Minute), -2);

    engine::PlayerPrefs::SetString("Qam_LastTime", "yesterday");
    EXPECT_EQ(Away(TimeType::Second), 0);
    // One warning for the whole test, covering both the span below zero and the unreadable stamp.
    EXPECT_EQ(test.WarningCount(), 1u);
}

} // namespace
