/*
 * Builds the hub screen in a simulated world, acts on it by taps, direct calls, stored values and
 * broadcasts, then reads the outcome from its nodes. Nodes are found by their path under the hub,
 * so renaming or moving one in the scene breaks the tests that name it. Movement and timers need
 * the clock to be stepped between an action and its check. Panel tests also watch the panel stack,
 * where the hub must be the single entry before another panel covers it and again after that panel
 * closes.
 */
#include "HubFixture.h"

#include "core/CoinUI.h"
#include "core/DataManager.h"
#include "core/DiamondUI.h"
#include "core/EventCenter.h"
#include "core/EventType.h"
#include "core/FrameAnim.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <vector>

namespace hubtest {
namespace {

using zereziv::DataManager;
using zereziv::PanelController;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class HubScreenTest : public HubFixture {};

TEST_F(HubScreenTest, TheSideListOpensFromTheCatAndClosesFromTheCatOrTheBackdrop) {
    StartPanel& panel = Hub();
    const auto& backdrop = NodeOf<engine::Image>("bar/Image");
    EXPECT_FALSE(backdrop.enabled());
    EXPECT_EQ(Anchored(Node("bar/BG")), engine::Vector2(-590.0f, 0.0f));
    // The side cat comes in once the daily panels are done.
    panel.CatPut();
    // The cat has to finish its entry before it can be tapped at its resting place, which the next
    // check compares exactly.
    test().StepSeconds(0.5);
    EXPECT_EQ(Anchored(Node("bar/BG/closeBtn")), engine::Vector2(111.0f, 400.0f));

    // Right of the open list, the backdrop is all there is.
    const engine::Vector2 besideTheList(900.0f, 300.0f);
    // The rows form one sequence, each starting from the state the row before it left: open by the
    // cat, close by the backdrop, open by the cat, close by the cat. Reordering them changes what
    // each tap does.
    const struct {
        const char* tapped;
        float listX;
    } taps[] = {{"bar/BG/closeBtn", 0.0f},
                {nullptr, -590.0f},
                {"bar/BG/closeBtn", 0.0f},
                {"bar/BG/closeBtn", -590.0f}};
    for (const auto& tap : taps) {
        const std::string what = tap.tapped != nullptr ? tap.tapped : "the backdrop";
        if (tap.tapped != nullptr) {
            ASSERT_TRUE(Tap(tap.tapped)) << what;
        } else {
            // The backdrop is tapped by position, not by path, because the point has to miss the
            // list while it is open.
            pointer().Tap(besideTheList);
        }
        // The positions below are compared exactly, so the slide must have ended by now.
        test().StepSeconds(0.25);
        // The expected position doubles as the expected state: 0 is open and -590 is closed, and
        // both the flag and the backdrop must agree with it.
        const bool open = tap.listX == 0.0f;
        EXPECT_EQ(panel.isOpenBar, open) << what;
        EXPECT_EQ(Anchored(Node("bar/BG")), engine::Vector2(tap.listX, 0.0f)) << what;
        EXPECT_EQ(backdrop.enabled(), open) << what;
    }
}

TEST_F(HubScreenTest, PanelsThatCoverTheHubMoveItOffScreenAndBackButTheSuitShopDoesNot) {
    // The two flags are handed to the covering panel, and coveredX is where the hub must stand
    // while that panel is shown. The Award row has only the closing flag set and leaves the hub at
    // 0.
    const struct {
        PanelType type;
        bool openChangePre;
        bool closeChangePre;
        float coveredX;
    } panels[] = {
        {PanelType::Dress, true, true, StartPanel::OffScreenX},
        {PanelType::Room, true, true, StartPanel::OffScreenX},
        {PanelType::ScreenBody, true, true, StartPanel::OffScreenX},
        {PanelType::Shop, false, false, 0.0f},
        {PanelType::Award, false, true, 0.0f},
        // Even a shop that told the panel below would leave the hub where it is.
        {PanelType::Shop, true, true, 0.0f},
    };
    for (const auto& row : panels) {
        const std::string what = engine::EnumToString(row.type);
        Hub();
        // Registered before GotoPanel, so that the controller finds this panel and its shown and
        // hidden counts can be read.
        auto& covering = Panel(row.type, row.openChangePre, row.closeChangePre);
        ASSERT_EQ(Stack().size(), 1u);
        PanelController::Instance()->GotoPanel(row.type);
        test().Step();
        EXPECT_EQ(covering.shown, 1) << what;
        EXPECT_EQ(Anchored(hub().gameObject()), engine::Vector2(row.coveredX, 0.0f)) << what;
        PanelController::Instance()->BackFuntion();
        test().Step();
        EXPECT_EQ(covering.hidden, 1) << what;
        // Checked for each row, so a hub that never moved must not be shifted by the closing
        // either.
        EXPECT_EQ(Anchored(hub().gameObject()), engine::Vector2(0.0f, 0.0f)) << what;
        ASSERT_EQ(Stack().size(), 1u) << what;
        EXPECT_EQ(Stack().back().Get(), &hub()) << what;
    }
}

TEST_F(HubScreenTest, ASecondRoomClickWhileTheRoomEditorIsOpenOpensNothingMore) {
    Hub();
    auto& room = Panel(PanelType::Room, true, true);
    ASSERT_TRUE(Tap("bg/Room"));
    test().Step();
    // Baseline for the second press: one showing, and two panels on the stack, the hub below and
    // the room editor above. The same two numbers must hold at the end.
    EXPECT_EQ(room.shown, 1);
    EXPECT_EQ(Stack().size(), 2u);
    EXPECT_NEAR(roomPanel().transform().position().y, 0.0f, 1e-3f);
    EXPECT_EQ(Anchored(hub().gameObject()).x, StartPanel::OffScreenX);
    // The hub is off screen now: the button is pressed as a second click would press it.
    NodeOf<engine::Button>("bg/Room").Press();
    test().Step();
    EXPECT_EQ(room.shown, 1);
    EXPECT_EQ(Stack().size(), 2u);
}

TEST_F(HubScreenTest, TheSideCatBlinksForTwoSecondsAndRestsForTwo) {
    StartPanel& panel = Hub();
    const auto& blinking = NodeOf<zereziv::FrameAnim>("bar/BG/closeBtn");
    // Five periods of two seconds: the blinking is on from 0 s, off from 2 s, on from 4 s, off
    // from 6 s and on from 8 s.
    const bool expected[] = {true, false, true, false, true};
    for (std::size_t period = 0; period < std::size(expected); ++period) {
        // Each period is sampled at its start and one second in, so a switch that comes a second
        // early is caught as well as one that never comes.
        EXPECT_EQ(blinking.enabled(), expected[period]) << period;
        EXPECT_EQ(panel.isplay, expected[period]) << period;
        test().StepSeconds(1.0);
        EXPECT_EQ(blinking.enabled(), expected[period]) << period << " half way";
        test().StepSeconds(1.0);
    }
}

TEST_F(HubScreenTest, TheFirstFrameTwinklesTheStarsAndHidesTheCountdown) {
    Hub();
    const struct {
        const char* image;
        bool twinkles;
    } images[] = {
        {"btnBar/subButton/star_1", true},
        {"btnBar/subButton/star_2", true},
        {"btnBar/subButton/Imagex", false},
        {"H5Button/star_1", true},
        {"H5Button/Imagex", false},
        {"Star/star_1", true},
        {"Star/star_5", true},
        {"btnBar/firstBtn/star_2", true},
        {"btnBar/firstBtn/tween", false},
        {"btnBar/firstBtn/Imagex", false},
        {"btnBar/likeBtn/Imagex", false},
    };
    for (const auto& row : images) {
        // A twinkling star has already faded below 0.9 by now, while an untouched image still has
        // an alpha of exactly 1.
        const float alpha = NodeOf<engine::Image>(row.image).color.a;
        if (row.twinkles) {
            EXPECT_LT(alpha, 0.9f) << row.image;
        } else {
            EXPECT_EQ(alpha, 1.0f) << row.image;
        }
    }
    EXPECT_FALSE(Node("btnBar/wishBtn/Imagex/Timer").activeSelf());
}

TEST_F(HubScreenTest, TheCatShowsTheMergeGamesHighestLevel) {
    // A stored 0 stands for no stored level and shows as 1. Levels up to 50 show as they are, and
    // 99 is held at 50.
    const struct {
        int stored;
        int shown;
    } levels[] = {{0, 1}, {7, 7}, {50, 50}, {99, 50}};
    for (const auto& row : levels) {
        MakeWorld();
        if (row.stored != 0) {
            engine::PlayerPrefs::SetInt(zereziv::Qam_Const::Qam_CubeMaxLv, row.stored);
        }
        // Drops the shared instance after the level is stored and before the hub is built, so that
        // no level held from an earlier row decides what this one shows.
        zereziv::Qam_DataManager::SetInstance(nullptr);
        BuildHub();
        test().Step();
        EXPECT_EQ(NodeOf<engine::Text>("MainCat/Cat/Lv/Text").text, std::to_string(row.shown)) << row.stored;
        const auto& skin = NodeOf<engine::Image>("MainCat/Cat").sprite;
        ASSERT_NE(skin, nullptr) << row.stored;
        // The skin is named after the level shown, not the stored one, so 99 must give the picture
        // named 50 as well as the text.
        EXPECT_EQ(skin->name(), std::to_string(row.shown)) << row.stored;
    }
}

TEST_F(HubScreenTest, ButtonsTheLoginRemovesAreNeverTouchedAgain) {
    // Built step by step instead of through Hub(), so that the buttons can be destroyed between
    // building the hub and the step that follows.
    MakeWorld();
    BuildHub();
    // The login removes them for a player who has bought before and whose first week is over.
    world().Destroy(Node("btnBar/firstBtn"));
    world().Destroy(Node("btnBar/greenSignBtn"));
    // Counted after the removal and before the step, so the final comparison covers what the hub
    // does without the buttons: its next frame, three seconds of timers and the DataLoaded
    // broadcast.
    const std::size_t errors = test().ErrorCount();
    test().Step();
    test().StepSeconds(3.0);
    zereziv::EventCenter::Broadcast(zereziv::EventType::DataLoaded);
    EXPECT_EQ(hub().firstObj, nullptr);
    EXPECT_EQ(hub().transform().Find("btnBar/firstBtn"), nullptr);
    EXPECT_EQ(hub().transform().Find("btnBar/greenSignBtn"), nullptr);
    EXPECT_EQ(test().ErrorCount(), errors);
}

TEST_F(HubScreenTest, TheCountersFollowEveryStoredTotal) {
    Hub();
    auto& coins = NodeOf<engine::Text>("Coin/Text");
    auto& diamonds = NodeOf<engine::Text>("Diamond/Text");
    // Nothing is written before a total is stored.
    EXPECT_EQ(coins.text, "0");
    EXPECT_EQ(diamonds.text, "0");
    const auto store = DataManager::Instance();
    // The repeated row checks that an unchanged total still writes, and the last that a drop to 0
    // is shown.
    const struct {
        int coin;
        int diamond;
    } totals[] = {{1000, 50}, {1234, 7}, {1234, 7}, {0, 0}};
    for (const auto& row : totals) {
        // A total stored again rewrites the label.
        coins.text = "-";
        diamonds.text = "-";
        store->Coin(row.coin);
        store->Diamond(row.diamond);
        EXPECT_EQ(coins.text, std::to_string(row.coin));
        EXPECT_EQ(diamonds.text, std::to_string(row.diamond));
    }
    // A counter that is gone is no longer told: its label keeps what it showed.
    coins.text = "-";
    diamonds.text = "-";
    world().Destroy(*coins.gameObject().GetComponent<zereziv::CoinUI>());
    world().Destroy(*diamonds.gameObject().GetComponent<zereziv::DiamondUI>());
    // Lets the removal of both counters take effect before new totals are stored.
    test().Step();
    store->Coin(5);
    store->Diamond(5);
    EXPECT_EQ(coins.text, "-");
    EXPECT_EQ(diamonds.text, "-");
}

TEST_F(HubScreenTest, TheMiniGameButtonFollowsThePublishersSwitchAndTheTipShowsItsPicture) {
    StartPanel& panel = Hub();
    const auto store = DataManager::Instance();
    // Starting and ending with true covers both directions of the switch, whatever state the
    // button began in.
    for (const bool shown : {true, false, true}) {
        store->ShowH5(shown);
        EXPECT_EQ(Node("H5Button").activeSelf(), shown);
    }
    const auto mail = zereziv::AssetsManager::Instance()->GetImage("StaticImage/email");
    ASSERT_NE(mail, nullptr);
    panel.ShowTip(true, mail);
    EXPECT_TRUE(Node("bar/BG/closeBtn/tip").activeSelf());
    const auto& logo = NodeOf<engine::Image>("bar/BG/closeBtn/tip/logo");
    EXPECT_EQ(logo.sprite, mail);
    // The logo takes the picture's own width and height instead of stretching it to a fixed size.
    EXPECT_EQ(logo.rectTransform()->sizeDelta(), engine::Vector2(mail->rect().width, mail->rect().height));
    panel.ShowTip(false, nullptr);
    EXPECT_FALSE(Node("bar/BG/closeBtn/tip").activeSelf());
}

TEST_F(HubScreenTest, TheTimedOrderButtonWobblesAfterEachTwoSecondRest) {
    constexpr int framesPerSecond = 20;
    // A fixed frame of 1/20 s lets a time be turned into an index of angles by multiplying by 20.
    MakeWorld({1.0f / framesPerSecond});
    StartPanel& panel = BuildHub();
    test().Step();
    Node("listBtn").SetActive(true);
    panel.ListBtnTween();
    // The signed angle of the button, one per frame.
    std::vector<float> angles;
    // The last phase ends at 5.2 s, which is index 104, so 106 samples keep its end iterator
    // inside the vector.
    for (int frame = 0; frame < 106; ++frame) {
        test().Step();
        const float z = Node("listBtn").transform().localEulerAngles().z;
        // Euler angles are read as 0 to 360, so a swing to -10 arrives as 350 and becomes 350 -
        // 360 = -10.
        angles.push_back(z > 180.0f ? z - 360.0f : z);
    }
    // At rest, swinging between 10 and -10 degrees, at rest, swinging again; a frame of slack at each edge.
    const struct {
        double from;
        double to;
        bool swings;
    } phases[] = {{0.0, 1.9, false}, {2.0, 2.6, true}, {2.7, 4.5, false}, {4.65, 5.2, true}};
    for (const auto& phase : phases) {
        const auto first = angles.begin() + static_cast<int>(phase.from * framesPerSecond);
        // The one added includes the closing sample, since minmax_element leaves out its end: 2.0
        // to 2.6 s covers indices 40 to 52.
        const auto last = angles.begin() + static_cast<int>(phase.to * framesPerSecond) + 1;
        const auto [lowest, highest] = std::minmax_element(first, last);
        // A swinging phase has to come within half a degree of both extremes, so a one-sided
        // wobble fails. A resting phase has to stay flat throughout.
        if (phase.swings) {
            EXPECT_NEAR(*highest, 10.0f, 0.5f) << phase.from;
            EXPECT_NEAR(*lowest, -10.0f, 0.5f) << phase.from;
        } else {
            EXPECT_NEAR(*highest, 0.0f, 0.01f) << phase.from;
            EXPECT_NEAR(*lowest, 0.0f, 0.01f) << phase.from;
        }
    }
}

} // namespace
} // namespace hubtest
