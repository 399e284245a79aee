/*
 * Checks a counter that gains one point per period up to a ceiling, and catches up the time spent
 * away when its clock starts. Except for the fresh install, a test first writes the stored points,
 * the seconds left and the stop time to PlayerPrefs, and only then binds two text fields to the
 * clock, since the first frame after binding turns those values into points and a countdown.
 * Results are read from Qam_DataManager, the texts and the prefs. The Qam_DataManager instance is
 * dropped around each run, so one run's points cannot reach the next.
 */
#include "merge/core/EnergyJudge.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/testing/TestWorld.h"
#include "engine/text/DateText.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"
#include "merge/core/Qam_DataManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using zereziv::EnergyJudge;
using zereziv::Qam_DataManager;

class EnergyJudgeTest : public ::testing::Test {
protected:
    // Clearing the instance before the test makes the data start from the prefs this test writes,
    // not from points left by an earlier one.
    void SetUp() override { Qam_DataManager::SetInstance(nullptr); }
    void TearDown() override { Qam_DataManager::SetInstance(nullptr); }

    // The clock stopped with these points and seconds left, this long ago.
    void StoppedAgo(int power, int left, double seconds) {
        engine::PlayerPrefs::SetInt("Qam_Power", power);
        engine::PlayerPrefs::SetInt("ExitGameEnergyTime", left);
        // The stamp is taken before the clock advances, so the time away is exactly the given
        // seconds. A negative value puts the present before the stamp.
        engine::PlayerPrefs::SetString("endGameTime", engine::DateTimeToText(test.wallClock().Now()));
        test.wallClock().Advance(engine::TimeSpan::FromSeconds(seconds));
    }

    // Binds the clock as the main screen does and runs its first frame.
    EnergyJudge& Bind() {
        auto& ui = engine::GameObject::Create("UI");
        auto& count = engine::GameObject::Create("PowerText");
        auto& countdown = engine::GameObject::Create("PowerTimeText");
        count.transform().SetParent(&ui.transform());
        countdown.transform().SetParent(&ui.transform());
        countText = &count.AddComponent<engine::Text>();
        countdownText = &countdown.AddComponent<engine::Text>();
        EnergyJudge& judge = *EnergyJudge::Instance();
        // The ceiling is 10 points and a point takes 900 seconds, the numbers on which the
        // expected values in these tests rest.
        judge.OnInit(*countText, *countdownText, 10, 900);
        test.Step();
        return judge;
    }

    int Power() { return Qam_DataManager::Instance()->GameData().Power(); }

    engine::testing::TestWorld test;
    engine::Text* countText = nullptr;
    engine::Text* countdownText = nullptr;
};

// Whole periods give points and the rest is taken off the stored seconds. Away 2000 s with 300
// left: two periods and 200 s, so 7 becomes 9 and 100 s remain, "01:40". Away 350 s with 100 left:
// the point comes after 100 s and the other 250 s run into a new period, leaving 650 s, "10:50".
TEST(EnergyJudgeCatchUpTest, TheTimeAwayIsCaughtUpWhenTheClockStarts) {
    const struct {
        const char* name;
        int power;
        int left;
        double away;
        int powerAfter;
        // Empty when the points have reached the ceiling and the countdown must be hidden.
        std::optional<std::string> countdown;
    } cases[] = {
        {"two points and a remainder below the stored one", 7, 300, 2000, 9, "01:40"},
        {"the points fill the clock", 9, 100, 950, 10, std::nullopt},
        {"the remainder passes the stored one", 8, 100, 350, 9, "10:50"},
        {"just stopped", 5, 420, 0, 5, "07:00"},
        {"a clock set back counts no time", 5, 420, -5000, 5, "07:00"},
        {"far beyond the ceiling", 0, 10, 3 * 86400, 10, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world, so its clock and objects start afresh; the fixture's
        // single world would carry them from case to case.
        engine::testing::TestWorld world;
        Qam_DataManager::SetInstance(nullptr);
        engine::PlayerPrefs::SetInt("Qam_Power", c.power);
        engine::PlayerPrefs::SetInt("ExitGameEnergyTime", c.left);
        engine::PlayerPrefs::SetString("endGameTime", engine::DateTimeToText(world.wallClock().Now()));
        world.wallClock().Advance(engine::TimeSpan::FromSeconds(c.away));

        auto& count = engine::GameObject::Create("PowerText").AddComponent<engine::Text>();
        auto& countdown = engine::GameObject::Create("PowerTimeText").AddComponent<engine::Text>();
        EnergyJudge::Instance()->OnInit(count, countdown, 10, 900);
        world.Step();
        EXPECT_EQ(Qam_DataManager::Instance()->GameData().Power(), c.powerAfter);
        EXPECT_EQ(count.text, std::to_string(c.powerAfter));
        EXPECT_EQ(countdown.gameObject().activeSelf(), c.countdown.has_value());
        if (c.countdown) {
            // The first frame already counted into its first second.
            EXPECT_EQ(countdown.text, *c.countdown);
        }
        EXPECT_EQ(world.ErrorCount(), 0u);
        Qam_DataManager::SetInstance(nullptr);
    }
}

TEST_F(EnergyJudgeTest, AFreshInstallIsFullAndShowsNoCountdown) {
    Bind();
    test.StepSeconds(2.0);
    EXPECT_EQ(Power(), 10);
    EXPECT_EQ(countText->text, "10");
    EXPECT_FALSE(countdownText->gameObject().activeSelf());
}

TEST_F(EnergyJudgeTest, ACountdownReachingZeroAddsAPointAndRestarts) {
    StoppedAgo(8, 3, 0);
    Bind();
    EXPECT_EQ(countdownText->text, "00:03");
    // Slightly more than the three stored seconds, so the point has been added but the new period
    // has not lost a visible second: 900 s still reads "15:00".
    test.StepSeconds(3.05);
    EXPECT_EQ(Power(), 9);
    EXPECT_EQ(countText->text, "9");
    EXPECT_EQ(countdownText->text, "15:00");
    EXPECT_TRUE(countdownText->gameObject().activeSelf());
}

TEST_F(EnergyJudgeTest, TheLastPointHidesTheCountdown) {
    StoppedAgo(9, 2, 0);
    Bind();
    test.StepSeconds(2.1);
    EXPECT_EQ(Power(), 10);
    EXPECT_FALSE(countdownText->gameObject().activeSelf());
}

TEST_F(EnergyJudgeTest, TheClockIsStoredOnFocusLossAndWhenItGoes) {
    StoppedAgo(6, 500, 0);
    EnergyJudge& judge = Bind();
    test.StepSeconds(10.0);
    // Remembered before the focus is lost, because the stored seconds must equal the running value
    // at that moment, not the 500 it started from.
    const int left = judge.surPlusTime;
    test.world().SendFocus(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ExitGameEnergyTime"), left);
    EXPECT_EQ(engine::PlayerPrefs::GetString("endGameTime"), engine::DateTimeToText(test.wallClock().Now()));

    test.world().Destroy(judge.gameObject());
    test.Step();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ExitGameEnergyTime"), left);
}

// An unreadable stamp must not cost the player anything stored: the 4 points and the 60 seconds
// are kept, and one warning is logged.
TEST_F(EnergyJudgeTest, AStampThatDoesNotReadCountsNoTimeAwayWithOneLine) {
    engine::PlayerPrefs::SetInt("Qam_Power", 4);
    engine::PlayerPrefs::SetInt("ExitGameEnergyTime", 60);
    engine::PlayerPrefs::SetString("endGameTime", "yesterday");
    Bind();
    EXPECT_EQ(Power(), 4);
    EXPECT_EQ(countdownText->text, "01:00");
    EXPECT_EQ(test.WarningCount(), 1u);
}

} // namespace
