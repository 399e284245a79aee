/*
 * Runs the award pop-up through whole rewards: each reward is pushed on a last-in, first-out
 * store, shown, and confirmed by a tap where the button stands on the screen. Between the steps
 * the tests let game time pass and look at the panel stack, the dimming mask, the burst's bits and
 * the pending rewards. A confirm removes the reward on show, after which the one below it appears
 * at once or when the burst has flown. The waits are tied to that 1.8 s hold, so a change to the
 * burst's timing has to be carried over to them.
 */
#include "tests/core/AwardFixture.h"

#include "core/SmallTools.h"
#include "engine/math/Vector3.h"
#include "features/shop/PayController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace awardtest {
namespace {

class AwardPanelTest : public AwardFixture {};

// The star alphas of the pop-up now.
std::vector<float> StarAlphas(AwardPanel& panel) {
    // Copies the values, so a snapshot taken earlier stays as it was while the stars go on
    // changing.
    std::vector<float> alphas;
    for (const auto& star : panel.flashStars) {
        alphas.push_back(star->color.a);
    }
    return alphas;
}

TEST_F(AwardPanelTest, TheTextsComeFromTheLanguageTableAndTheTipCanBeHidden) {
    const auto label = [this](const char* path) {
        return award().transform().Find(path)->gameObject().GetComponent<engine::Text>()->text;
    };
    EXPECT_EQ(label("tip/Text"), kTip);
    EXPECT_EQ(label("Image/gongxi/Text"), kConfirm);
    EXPECT_EQ(award().flashStars.size(), 6u);
    // A closed pop-up is scaled to zero, which is why PopUpShown() looks at the scale besides the
    // stack.
    EXPECT_EQ(award().transform().localScale(), engine::Vector3(0.0f, 0.0f, 0.0f)) << "hidden until opened";
    EXPECT_TRUE(award().awardItems.empty());

    award().SetTip(false);
    EXPECT_FALSE(award().tip->activeSelf());
    award().SetTip(true);
    EXPECT_TRUE(award().tip->activeSelf());
    EXPECT_EQ(test().ErrorCount(), 0u);
    EXPECT_EQ(test().WarningCount(), 0u);
}

// Rewards of one reply are shown last pushed first; gold and diamonds give way to the next only after
// their burst.
TEST_F(AwardPanelTest, ThreeRewardsOfOneReplyAreShownDiamondsGoldThenTheItem) {
    Reward(Named("2101thumb"), 0);
    Reward(Loaded(zereziv::PayController::CoinSpritePath), 300);
    Reward(Loaded(zereziv::PayController::DiamondSpritePath), 20);

    struct Shown {
        const char* icon;
        const char* count;
        bool burst;
    };
    // The reverse of the pushes above. The item was pushed with a count of 0, which hides the
    // count group, hence its empty text.
    const std::vector<Shown> order = {
        {"Diamond", "X20", true}, {"Gold", "X300", true}, {"2101thumb", "", false}};
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Shown& expected = order[i];
        SCOPED_TRACE(expected.icon);
        // An assertion failing inside Confirm() leaves only Confirm(), so the loop has to stop
        // here itself.
        ASSERT_TRUE(PopUpShown());
        EXPECT_EQ(IconName(), expected.icon);
        EXPECT_EQ(CountShown(), expected.count);
        EXPECT_TRUE(mask().enabled());
        // The reward on show still counts as pending until its confirm: 3, then 2, then 1.
        EXPECT_EQ(award().awardItems.size(), order.size() - i);
        EXPECT_EQ(boottest::StackTypes(), (std::vector<PanelType>{PanelType::Start, PanelType::Award}))
            << "every bit asks for the next reward; the pop-up is opened once";
        Confirm();
        EXPECT_EQ(BitsShown(), expected.burst ? Bits().size() : 0u);
        if (expected.burst) {
            EXPECT_FALSE(PopUpShown());
            EXPECT_FALSE(mask().enabled());
            // Longer than the 1.8 s hold, so the next round finds the next reward open. The item
            // has no burst, and the checks after the loop follow its confirm directly.
            test().StepSeconds(2.0);
        }
    }
    EXPECT_FALSE(PopUpShown());
    EXPECT_FALSE(mask().enabled());
    EXPECT_TRUE(award().awardItems.empty());
    EXPECT_EQ(boottest::StackTypes(), std::vector<PanelType>{PanelType::Start});
    EXPECT_EQ(test().ErrorCount(), 0u);
}

struct ConfirmCase {
    std::string name;
    // A function, because the table is built before SetUp() has made the world whose resources the
    // sprites are loaded from.
    std::function<std::shared_ptr<engine::Sprite>()> icon;
    // The sprite the bits are dressed in; empty: no burst.
    std::string burst;
    // The next reward waits for the burst's end.
    bool waits;
};

// The fixture is already a gtest Test, so the parameter comes in through the interface alone;
// TestWithParam would bring in a second Test base.
class AwardConfirmTest : public AwardFixture, public ::testing::WithParamInterface<ConfirmCase> {};

// The icon's name picks the burst; only the currencies' own gold and diamond icons hold the next reward back
// until the bits have flown, 1.8 s after the confirm.
TEST_P(AwardConfirmTest, TheNextRewardFollowsAtOnceOrAfterTheBurst) {
    const ConfirmCase& row = GetParam();
    // Pushed first, so it lies under the row's icon and comes up when that one is confirmed.
    Reward(Named("next"), 3);
    Reward(row.icon(), 1);
    Confirm();

    EXPECT_EQ(BitsShown(), row.burst.empty() ? 0u : Bits().size());
    for (const auto* bit : Bits()) {
        if (bit->gameObject().activeSelf()) {
            EXPECT_EQ(bit->GetComponent<engine::Image>()->sprite->name(), row.burst);
        }
    }
    // Brackets the hold: still closed after 1.7 s, open after 1.7 + 0.15 = 1.85 s. Rows that don't
    // wait get no extra time and must show the next reward straight after the tap.
    if (row.waits) {
        EXPECT_FALSE(PopUpShown());
        test().StepSeconds(1.7);
        EXPECT_FALSE(PopUpShown()) << "shown before the burst is over";
        test().StepSeconds(0.15);
    }
    ASSERT_TRUE(PopUpShown());
    EXPECT_EQ(IconName(), "next");
    EXPECT_EQ(CountShown(), "X3");
    EXPECT_EQ(award().awardItems.size(), 1u) << "the next reward stays until it is confirmed";
    EXPECT_EQ(test().ErrorCount(), 0u);
}

// Burst and hold are separate choices: icons named "1" and "8" set off the same bits as diamonds
// and gold, yet the next reward doesn't wait for them. The row names become part of the test
// names, so they must be unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Icons, AwardConfirmTest,
    ::testing::Values(ConfirmCase{"Tickets", [] { return Loaded(zereziv::PayController::TicketSpritePath); }, "", false},
                      ConfirmCase{"Gold", [] { return Loaded(zereziv::PayController::CoinSpritePath); }, "Gold", true},
                      ConfirmCase{"Diamonds", [] { return Loaded(zereziv::PayController::DiamondSpritePath); }, "Diamondicon",
                                  true},
                      ConfirmCase{"NamedOne", [] { return Named("1"); }, "Diamondicon", false},
                      ConfirmCase{"NamedEight", [] { return Named("8"); }, "Gold", false},
                      ConfirmCase{"AnItem", [] { return Named("2101thumb"); }, "", false}),
    CaseName());

TEST_F(AwardPanelTest, TheCountTheLineAndTheIconScaleFollowTheCall) {
    struct Case {
        int num;
        bool showLine;
        bool Scale;
        const char* count; // empty: hidden
        float iconScale;
    };
    const std::vector<Case> cases = {
        {0, false, false, "", 1.0f},
        {1, true, false, "X1", 1.0f},
        {25, false, true, "X25", 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        // Starts each case away from full size, so both outcomes can be told apart: without Scale
        // the call puts the icon back to 1, with it the 0.6 set here stays.
        award().autoImage->transform().SetLocalScale(engine::Vector3(0.6f, 0.6f, 1.0f));
        award().ShowAward(Named("icon"), c.num, c.showLine, c.Scale, 2.0f, 2.0f);
        EXPECT_EQ(CountShown(), c.count);
        EXPECT_EQ(award().Line->gameObject().activeSelf(), c.showLine);
        EXPECT_EQ(award().autoImage->transform().localScale().x, c.iconScale);
        EXPECT_EQ(award().awardItems.top().sum, c.num);
        EXPECT_FALSE(PopUpShown()) << "showing does not open the pop-up";
    }
    // Nothing was confirmed in between, so the three calls have piled up.
    EXPECT_EQ(award().awardItems.size(), cases.size());
}

TEST_F(AwardPanelTest, TheGlowGrowsAndFadesAndClosingResetsIt) {
    Reward(Named("2101thumb"), 0);
    engine::Image& glow = *award().frameImg;
    EXPECT_TRUE(award().frameAnim->enabled());
    // Reward() runs no frame, so these are the exact starting values of the glow.
    EXPECT_EQ(glow.transform().localScale().x, 1.0f);
    EXPECT_EQ(glow.color.a, 1.0f);
    test().StepSeconds(0.75);
    EXPECT_GT(glow.transform().localScale().x, 1.5f);
    EXPECT_LT(glow.color.a, 0.5f);
    test().StepSeconds(0.8);
    // 0.75 + 0.8 = 1.55 s after opening, the glow rests on its end values.
    EXPECT_FLOAT_EQ(glow.transform().localScale().x, AwardPanel::GlowScale);
    EXPECT_FLOAT_EQ(glow.color.a, 0.0f);

    Confirm();
    EXPECT_EQ(glow.transform().localScale(), AwardPanel::one);
    EXPECT_EQ(glow.color, engine::Color::white());
}

// The stars twinkle while rewards are pending and stop where they are once the last one is confirmed.
TEST_F(AwardPanelTest, ConfirmingTheLastRewardStopsTheStars) {
    struct Case {
        const char* name;
        std::string path;
        // Seconds from the confirm to the end of the sequence.
        double end;
    };
    const std::vector<Case> cases = {{"tickets", zereziv::PayController::TicketSpritePath, 0.0},
                                     {"gold", zereziv::PayController::CoinSpritePath, 1.9}};
    // Both cases use the same pop-up, so the second also proves that stopped stars start again
    // with a new reward.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reward(Loaded(c.path), 5);
        const auto start = StarAlphas(award());
        test().StepSeconds(0.3);
        EXPECT_NE(StarAlphas(award()), start) << "twinkling";
        Confirm();
        // Gold keeps its sequence going until the bits have flown, so 1.9 s passes the 1.8 s hold;
        // tickets have no burst and need no wait.
        test().StepSeconds(c.end);
        const auto stopped = StarAlphas(award());
        test().StepSeconds(0.5);
        // Exact equality is meant: a star still fading would differ after half a second.
        EXPECT_EQ(StarAlphas(award()), stopped);
        EXPECT_TRUE(award().awardItems.empty());
        EXPECT_FALSE(PopUpShown());
    }
}

} // namespace
} // namespace awardtest
