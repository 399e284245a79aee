/*
 * Runs the merge scene and exercises its front canvas: tips, fly-in rewards, the coin count, the
 * energy question and the new-day check. The fixture enters the scene anew for each test, and
 * helpers find tips and effects among the canvas's children by their clone names. Time passes only
 * as tests step frames, so each expectation belongs to a definite moment after the call. The date
 * comparison at the end takes two plain dates and needs no scene.
 */
#include "merge/core/Qam_FrontCanvas.h"

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/core/CollectCoin.h"
#include "merge/core/Qam_DataManager.h"
#include "tests/merge/core/MergeSceneRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using zereziv::Qam_DataManager;
using zereziv::Qam_FrontCanvas;

class FrontCanvasTest : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, which would otherwise use
    // a canvas that is not there.
    void SetUp() override { ASSERT_TRUE(run_.Enter()); }

    engine::testing::TestWorld& test() { return run_.test(); }
    // Dereferences the static instance, so it may be used only after the scene has been entered.
    Qam_FrontCanvas& canvas() { return *Qam_FrontCanvas::_instance; }

    // The canvas's tip objects in the order they were made.
    std::vector<engine::GameObject*> Tips() {
        std::vector<engine::GameObject*> tips;
        for (auto* child : canvas().transform().children()) {
            if (child->gameObject().name() == "Tips(Clone)") {
                tips.push_back(&child->gameObject());
            }
        }
        return tips;
    }
    static std::string TextOf(engine::GameObject& tip) {
        return tip.transform().Find("Text")->gameObject().GetComponent<engine::Text>()->text;
    }
    static float AlphaOf(engine::GameObject& tip) { return tip.GetComponent<engine::CanvasGroup>()->alpha(); }

    // Fly-in effects still under the canvas.
    std::size_t Effects() {
        std::size_t effects = 0;
        for (auto* child : canvas().transform().children()) {
            const auto& name = child->gameObject().name();
            // The conditional binds looser than the two comparisons joined by "or", so a child
            // with either name adds exactly 1.
            effects += name == "currencyAnim(Clone)" || name == "energyAnim(Clone)" ? 1 : 0;
        }
        return effects;
    }

    // Turns seconds into frames of 1/60 s. Rounding matters, as a product just under a whole
    // number would lose a frame if merely cut. Spans that are no multiple of a frame are rounded
    // too: 0.09 s becomes 5 frames.
    void StepFor(double seconds) { test().Step(static_cast<int>(std::lround(seconds * 60.0))); }

    zereziv::testing::MergeSceneRun run_;
};

TEST_F(FrontCanvasTest, TheCanvasHoldsOneHiddenTipAndTheWheelPieces) {
    ASSERT_TRUE(Qam_FrontCanvas::_instance);
    // The scene starts with one hidden tip, which is why other tests can use Tips()[0] before
    // showing anything.
    ASSERT_EQ(Tips().size(), 1u);
    EXPECT_FALSE(Tips()[0]->activeSelf());
    EXPECT_NE(canvas().transform().Find("TurnRewardPanel(Clone)"), nullptr);
    EXPECT_NE(canvas().transform().Find("TurnRewardTipItem(Clone)"), nullptr);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(FrontCanvasTest, ATipFadesInRisingAndGoesAfterOneAndAHalfSeconds) {
    canvas().ShowTips("hello");
    engine::GameObject& tip = *Tips()[0];
    EXPECT_TRUE(tip.activeSelf());
    EXPECT_EQ(TextOf(tip), "hello");
    EXPECT_FLOAT_EQ(tip.transform().localPosition().y, -193.0f);
    StepFor(0.5);
    // Halfway through the one-second fade-in, out-quad gives 1 - (1 - 0.5)², which is 0.75.
    EXPECT_NEAR(AlphaOf(tip), 0.75f, 1e-3f); // the default ease, out-quad
    StepFor(0.5);
    EXPECT_NEAR(AlphaOf(tip), 1.0f, 1e-3f);
    EXPECT_NEAR(tip.transform().localPosition().y, 320.0f, 1e-2f);
    // At 1.35 s the tip is fading but still active; at 1.55 s it is gone. The two checks bracket
    // the end at 1.5 s.
    StepFor(0.35);
    EXPECT_TRUE(tip.activeSelf());
    EXPECT_LT(AlphaOf(tip), 1.0f);
    StepFor(0.2);
    EXPECT_FALSE(tip.activeSelf());
    EXPECT_NEAR(AlphaOf(tip), 0.0f, 1e-3f);
}

TEST_F(FrontCanvasTest, TheEndActionRunsOnceAsTheTipGoes) {
    int ended = 0;
    engine::GameObject& tip = *Tips()[0];
    // PlayTopHide is called directly here, without ShowTips, so the test switches the tip on
    // itself.
    tip.SetActive(true);
    canvas().PlayTopHide(tip, [&ended] { ++ended; });
    StepFor(1.45);
    EXPECT_EQ(ended, 0);
    StepFor(0.1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(tip.activeSelf());
}

struct TipsCase {
    const char* name;
    // Seconds before each tip is shown, after the one before.
    std::vector<double> gaps;
    // Counts the tip the scene starts with, so 1 means that no further object was made.
    std::size_t tipObjects;
    // The object each tip went to, by its order of making.
    std::vector<std::size_t> objectOfTip;
};

class FrontCanvasTipsTest : public FrontCanvasTest, public ::testing::WithParamInterface<TipsCase> {};

// Each tip carries its own number as text, so the active object showing that text is the one
// ShowTips picked. A tip that appeared nowhere, or on two objects, would change the length of the
// recorded list and fail the comparison.
TEST_P(FrontCanvasTipsTest, IdleTipsAreReusedAndBusyOnesNever) {
    const auto& param = GetParam();
    std::vector<std::size_t> objectOfTip;
    for (std::size_t i = 0; i < param.gaps.size(); ++i) {
        StepFor(param.gaps[i]);
        const std::string msg = "tip " + std::to_string(i);
        canvas().ShowTips(msg);
        const auto tips = Tips();
        for (std::size_t k = 0; k < tips.size(); ++k) {
            if (tips[k]->activeSelf() && TextOf(*tips[k]) == msg) {
                objectOfTip.push_back(k);
                // Every use starts low, whether the object is new or reused.
                EXPECT_FLOAT_EQ(tips[k]->transform().localPosition().y, -193.0f) << msg;
            }
        }
    }
    EXPECT_EQ(objectOfTip, param.objectOfTip);
    EXPECT_EQ(Tips().size(), param.tipObjects);
    // Longer than a tip's 1.5 s, so even the last one shown has ended.
    StepFor(2.0);
    for (auto* tip : Tips()) {
        EXPECT_FALSE(tip->activeSelf());
    }
    EXPECT_EQ(test().ErrorCount(), 0u);
}

// Gaps are chosen around the 1.5 s a tip lasts. Starts at 0, 0.1 and 0.2 s overlap and need three
// objects; 2 s later the first is idle again. A gap of 1.3 s falls into the fade-out, so the
// object still counts as busy, while 1.6 s lies past it.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrontCanvasTipsTest,
    ::testing::Values(TipsCase{"ThreeTogetherRiseOnThreeObjects", {0.0, 0.1, 0.1}, 3, {0, 1, 2}},
                      TipsCase{"AFourthAfterTheyEndedReusesTheFirst", {0.0, 0.1, 0.1, 2.0}, 3, {0, 1, 2, 0}},
                      TipsCase{"OneWhileThePreviousFadesGetsANewObject", {0.0, 1.3}, 2, {0, 1}},
                      TipsCase{"OneAfterThePreviousEndedTakesItAgain", {0.0, 1.6}, 1, {0, 0}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(FrontCanvasTest, ALanguageTipShowsItsTextAndAMissingOneShowsNothing) {
    Qam_FrontCanvas::ShowLanguageTips(6013, "FrontCanvasTest");
    EXPECT_TRUE(Tips()[0]->activeSelf());
    EXPECT_EQ(TextOf(*Tips()[0]), Qam_DataManager::Instance()->LanguageDict.at(6013));
    // Compared as a difference, since entering the scene may already have logged warnings.
    const std::size_t warnings = test().WarningCount();
    Qam_FrontCanvas::ShowLanguageTips(999999, "FrontCanvasTest");
    EXPECT_EQ(test().WarningCount(), warnings + 1);
    // The first tip is still busy, so a second one shown would have needed a new object; a count
    // of 1 proves that none was.
    EXPECT_EQ(Tips().size(), 1u);
}

TEST_F(FrontCanvasTest, TheHighestBallOnceMoreTellsTheTopLevelIsReached) {
    // Nothing is called on the canvas here: setting the level in the game data is enough to bring
    // up the tip.
    Qam_DataManager::Instance()->GameData().SetCubeMaxLv(51);
    EXPECT_TRUE(Tips()[0]->activeSelf());
    EXPECT_EQ(TextOf(*Tips()[0]), Qam_DataManager::Instance()->LanguageDict.at(6013));
}

struct FlyInCase {
    const char* name;
    // A pointer to the member function, so one test body can run all three fly-ins.
    void (Qam_FrontCanvas::*fly)(std::function<void()>);
    const char* effect;
    const char* sprite;
};

class FrontCanvasFlyInTest : public FrontCanvasTest, public ::testing::WithParamInterface<FlyInCase> {};

TEST_P(FrontCanvasFlyInTest, PaysOnceBetweenTheBurstAndTheLastArrivalAndLeavesNothingBehind) {
    int paid = 0;
    (canvas().*GetParam().fly)([&paid] { ++paid; });
    engine::Transform* effect = canvas().transform().Find(GetParam().effect);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->gameObject().activeSelf());
    // The effect is drawn on top of the canvas's other children.
    EXPECT_EQ(effect->GetSiblingIndex(), static_cast<int>(canvas().transform().childCount()) - 1);
    for (auto* icon : effect->children()) {
        const auto* image = icon->gameObject().GetComponent<engine::Image>();
        ASSERT_NE(image->sprite, nullptr);
        EXPECT_EQ(image->sprite->name(), GetParam().sprite);
    }
    // Nothing is paid by 0.55 s and exactly one payment has come by 1.15 s. The two further
    // seconds below show that no icon arriving later pays again.
    StepFor(0.55);
    EXPECT_EQ(paid, 0);
    StepFor(0.6);
    EXPECT_EQ(paid, 1);
    // The effect gets two frames to be removed after the payment.
    test().Step(2);
    EXPECT_EQ(Effects(), 0u);
    StepFor(2.0);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

// Coin and Diamond share one effect and differ by sprite; Energy has its own effect but shows the
// same sprite as Coin.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrontCanvasFlyInTest,
    ::testing::Values(FlyInCase{"Coin", &Qam_FrontCanvas::CollectCoin, "currencyAnim(Clone)", "2021"},
                      FlyInCase{"Diamond", &Qam_FrontCanvas::CollectDiamond, "currencyAnim(Clone)",
                                "diamond"},
                      FlyInCase{"Energy", &Qam_FrontCanvas::CollectEnergy, "energyAnim(Clone)", "2021"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(FrontCanvasTest, FiveFlyInsAtOncePayFiveTimes) {
    int paid = 0;
    for (int i = 0; i < 5; ++i) {
        canvas().CollectCoin([&paid] { ++paid; });
    }
    // An empty action is allowed: this fly-in makes a sixth effect but adds nothing to the
    // payments counted.
    canvas().CollectEnergy({});
    EXPECT_EQ(Effects(), 6u);
    StepFor(1.2);
    EXPECT_EQ(paid, 5);
    test().Step(2);
    EXPECT_EQ(Effects(), 0u);
}

// With no child objects there is no arrival to wait for, so the action has to run inside PlayCoin
// itself, before any frame is stepped. The effect object must still clear itself away afterwards.
TEST_F(FrontCanvasTest, AFlyInWithoutIconsPaysAtOnce) {
    auto& empty = engine::GameObject::Create("emptyAnim");
    empty.transform().SetParent(&canvas().transform(), false);
    auto& player = empty.AddComponent<zereziv::CollectCoin>();
    engine::Transform* from = canvas().transform().Find("MainPanel/Spawn");
    engine::Transform* to = canvas().transform().Find("MainPanel/Coin/Image");
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    int paid = 0;
    player.PlayCoin(
        *from, *to, [&paid] { ++paid; }, "UI/Static/2021", true);
    EXPECT_EQ(paid, 1);
    test().Step();
    EXPECT_EQ(canvas().transform().Find("emptyAnim"), nullptr);
}

struct CoinCountCase {
    const char* name;
    long long coins;
    long long added;
    // Multiplies the added coins, not the balance: 10 and 20 times 3 make 70.
    int multi;
    long long coinsAfter;
    double countFrom;
    double countTo;
    const char* labelAtEnd;
};

class FrontCanvasCoinCountTest : public FrontCanvasTest,
                                 public ::testing::WithParamInterface<CoinCountCase> {};

TEST_P(FrontCanvasCoinCountTest, AddsAtOnceAndCountsTheLabelInTheOldUnit) {
    const auto& param = GetParam();
    auto& data = Qam_DataManager::Instance()->GameData();
    data.SetCoin(engine::BigInteger(param.coins));
    auto& label = engine::GameObject::Create("label").AddComponent<engine::Text>();
    // A text the count never writes, so any change before the wait is over would show.
    label.text = "template";
    canvas().AddCoinAni(0.5f, engine::BigInteger(0), engine::BigInteger(param.added), &label, param.multi);
    // The balance is complete before the first frame; only the label takes time.
    EXPECT_EQ(data.Coin(), engine::BigInteger(param.coinsAfter));
    StepFor(0.09); // the count waits 0.1 s
    EXPECT_EQ(label.text, "template");
    // Adds one frame to the five already stepped, which makes the 0.1 s of waiting full.
    StepFor(0.02);
    // The first value written lies at the start of the count, two decimals and no unit.
    std::size_t read = 0;
    const double first = std::stod(label.text, &read);
    // The number must use up the whole text, so a unit mark behind it would fail here. The next
    // check wants the point and two digits as the last three characters.
    EXPECT_EQ(read, label.text.size()) << label.text;
    EXPECT_EQ(label.text.size() - label.text.find('.'), 3u) << label.text;
    // The count may already have moved a little, so a tenth of the range is allowed: 6 for the
    // count from 10 to 70.
    EXPECT_NEAR(first, param.countFrom, 0.1 * std::abs(param.countTo - param.countFrom));
    StepFor(0.6);
    EXPECT_EQ(label.text, param.labelAtEnd);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrontCanvasCoinCountTest,
                         ::testing::Values(CoinCountCase{"FromNoUnitKeepsNoUnit", 999, 2000, 1, 2999, 999.0,
                                                         2.99, "2.99"},
                                           CoinCountCase{"Multiplied", 10, 20, 3, 70, 10.0, 70.0, "70.00"}),
                         [](const auto& param) { return std::string(param.param.name); });

// Takes the mark from the running data manager's table, so the expected label follows the game's
// own data. Needs the scene to be entered.
std::string Mark(int k) {
    return Qam_DataManager::Instance()->WeightTable().at(k);
}

TEST_F(FrontCanvasTest, ACountWithAUnitShowsTheOldAmountsMark) {
    auto& data = Qam_DataManager::Instance()->GameData();
    data.SetCoin(engine::BigInteger(1500));
    auto& label = engine::GameObject::Create("label").AddComponent<engine::Text>();
    canvas().AddCoinAni(0.5f, engine::BigInteger(0), engine::BigInteger(1'000'000), &label, 1);
    EXPECT_EQ(data.Coin(), engine::BigInteger(1'001'500));
    StepFor(0.7);
    EXPECT_EQ(label.text, "1.00" + Mark(1));
}

TEST_F(FrontCanvasTest, WithoutALabelOnlyTheCoinsAreAdded) {
    auto& data = Qam_DataManager::Instance()->GameData();
    data.SetCoin(engine::BigInteger(100));
    canvas().AddCoinAni(0.5f, engine::BigInteger(0), engine::BigInteger(50), nullptr, 1);
    EXPECT_EQ(data.Coin(), engine::BigInteger(150));
    EXPECT_EQ(test().CountLog("unit==0"), 1u);
    // Runs past the time a count would take, to show that nothing touches the missing label later.
    StepFor(1.0);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(FrontCanvasTest, PowerAnswersWhetherThereIsEnergyAndElseRunsTheAction) {
    auto& data = Qam_DataManager::Instance()->GameData();
    int asked = 0;
    data.SetPower(3);
    EXPECT_TRUE(canvas().Power([&asked] { ++asked; }));
    EXPECT_EQ(asked, 0);
    data.SetPower(0);
    EXPECT_FALSE(canvas().Power([&asked] { ++asked; }));
    EXPECT_EQ(asked, 1);
    // With no energy and an empty action the answer is still false, and nothing is called.
    EXPECT_FALSE(canvas().Power({}));
}

struct NewDayCase {
    const char* name;
    const char* lastVisit;
    // The player's local time now; the clock runs 8 hours ahead of UTC.
    int year, month, day, hour, minute;
    bool newDay;
    // A text that cannot be read as a date costs one warning; the check then goes on with a
    // default day.
    std::size_t warnings;
};

class FrontCanvasNewDayTest : public FrontCanvasTest, public ::testing::WithParamInterface<NewDayCase> {};

TEST_P(FrontCanvasNewDayTest, ComparesCalendarDaysInThePlayersTimeZone) {
    const auto& param = GetParam();
    test().wallClock().SetOffset(engine::TimeSpan::FromHours(8));
    const engine::DateTime local(param.year, param.month, param.day, param.hour, param.minute, 0,
                                 engine::DateTimeKind::Utc);
    // The case gives the player's local time, so the 8 hours are taken off to set the UTC clock:
    // 00:01 on 5 January becomes 16:01 on 4 January.
    test().wallClock().SetUtcNow(local - engine::TimeSpan::FromHours(8));
    Qam_DataManager::Instance()->GameData().SetLoginTime(param.lastVisit);
    const std::size_t warnings = test().WarningCount();
    EXPECT_EQ(canvas().GetIsNewDay(), param.newDay);
    EXPECT_EQ(test().WarningCount(), warnings + param.warnings);
}

// At 07:30 local time it is still 23:30 of the day before in UTC, so comparing with the UTC date
// would wrongly report a new day. The last two rows show the default day to be 1 January 2020:
// unreadable text counts as a new day in 2026, but not on that date itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrontCanvasNewDayTest,
    ::testing::Values(
        NewDayCase{"SameDateWhateverTheHour", "01/05/2026 00:00:01", 2026, 1, 5, 23, 59, false, 0},
        NewDayCase{"OneMinuteAfterMidnight", "01/04/2026 22:30:00", 2026, 1, 5, 0, 1, true, 0},
        NewDayCase{"SameLocalDayOnAnotherUtcDay", "01/05/2026 06:00:00", 2026, 1, 5, 7, 30, false, 0},
        NewDayCase{"SameDayAYearLater", "01/05/2025 10:00:00", 2026, 1, 5, 10, 0, true, 0},
        NewDayCase{"YearFirstText", "2026/1/5 8:00:00", 2026, 1, 5, 10, 0, false, 0},
        NewDayCase{"NotADateReadsAsTheDefault", "yesterday", 2026, 1, 5, 10, 0, true, 1},
        NewDayCase{"TheDefaultDayItself", "not a date", 2020, 1, 1, 12, 0, false, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(FrontCanvasDatesTest, AnotherDayIsAnotherYearMonthOrDay) {
    using engine::DateTime;
    // Almost 24 hours apart but on one date, so elapsed time plays no part. The lines below change
    // day, month and year one at a time, which catches a comparison that leaves one of them out.
    EXPECT_FALSE(
        Qam_FrontCanvas::GetIsNewDay(DateTime(2026, 3, 4, 0, 0, 0), DateTime(2026, 3, 4, 23, 59, 59)));
    EXPECT_TRUE(Qam_FrontCanvas::GetIsNewDay(DateTime(2026, 3, 4, 12, 0, 0), DateTime(2026, 3, 5, 12, 0, 0)));
    EXPECT_TRUE(Qam_FrontCanvas::GetIsNewDay(DateTime(2026, 3, 4, 12, 0, 0), DateTime(2026, 4, 4, 12, 0, 0)));
    EXPECT_TRUE(Qam_FrontCanvas::GetIsNewDay(DateTime(2026, 3, 4, 12, 0, 0), DateTime(2027, 3, 4, 12, 0, 0)));
}

} // namespace
