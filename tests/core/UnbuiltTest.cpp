/*
 * Keeps the record of features that are still to be built, and checks what the game does on
 * reaching one. The first two tests compare the enum's names with a written list and look up which
 * feature owns a panel or a template path. The others run in a test world and read the log: a
 * skipped step is reported as information, whereas a missing template that belongs to no such
 * feature is an error.
 */
#include "BootFixture.h"

#include "core/Make.h"
#include "core/PanelType.h"
#include "core/Unbuilt.h"
#include "engine/text/EnumNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zereziv::PanelType;
using zereziv::Unbuilt;

// A feature that lands deletes its value from the enum and its name from this list: the list only shrinks.
TEST(UnbuiltTest, ListsTheFeaturesStillToBuild) {
    std::vector<std::string> names;
    for (const auto& entry : engine::EnumNames<Unbuilt>()) {
        names.emplace_back(entry.name);
    }
    // Vectors are compared element by element, so the order counts too: moving a value in the enum
    // fails this test just as adding or renaming one does.
    EXPECT_EQ(names, (std::vector<std::string>{"InterstitialsAndBanners",
                                               "RoomItems",
                                               "RoomEditor",
                                               "Screenshots",
                                               "Likes",
                                               "DailySignIn",
                                               "InAppPurchases",
                                               "CurrencyStore",
                                               "PrizeWheel",
                                               "FirstWeekSignIn",
                                               "FirstPurchaseOffer",
                                               "SubscriptionOffer",
                                               "Exchanges",
                                               "AccountPanel",
                                               "Mail",
                                               "TasksAndTimedOrders",
                                               "Wishes",
                                               "Tutorial",
                                               "NoticeBoard",
                                               "Feedback",
                                               "RenameAndAvatar",
                                               "RateUs",
                                               "ExitPanels",
                                               "MiniGameCentre",
                                               "CafeMenu",
                                               "CafeMarket",
                                               "CafeIncome",
                                               "CafeLostConnection",
                                               "CafeInventory",
                                               "CafeRedeem",
                                               "CafeAdvertReception",
                                               "CafeTutorial",
                                               "MergeTasks",
                                               "MergeMakeButton",
                                               "MergeShop",
                                               "MergeDebugPanel",
                                               "NewBallReward",
                                               "LevelUpReward",
                                               "FreeUpgrade",
                                               "AirDrops",
                                               "SpeedUp",
                                               "MergeSignIn",
                                               "LuckyWheel",
                                               "TimedProps",
                                               "MergeSettings",
                                               "BallSkins",
                                               "EnergyPanel",
                                               "FreeCoins",
                                               "OfflineEarnings"}));
}

TEST(UnbuiltTest, KnowsThePanelsAndTemplatesOfTheFeaturesStillToBuild) {
    // No owner means that the panel does not wait for an unbuilt feature, so a failure to show it
    // would not be excused as one. The names alone do not tell: Store has an owner and Shop has
    // none, and Week belongs to the notice board.
    const struct {
        PanelType panel;
        std::optional<Unbuilt> owner;
    } panels[] = {{PanelType::Store, Unbuilt::CurrencyStore}, {PanelType::Shop, std::nullopt},
                  {PanelType::Week, Unbuilt::NoticeBoard}, {PanelType::Exit, Unbuilt::ExitPanels},
                  {PanelType::Start, std::nullopt},        {PanelType::Login, std::nullopt},
                  {PanelType::Lost, std::nullopt},         {PanelType::Award, std::nullopt}};
    for (const auto& entry : panels) {
        EXPECT_EQ(zereziv::UnbuiltOwnerOfPanel(entry.panel), entry.owner)
            << engine::EnumToString(entry.panel);
    }
    EXPECT_EQ(zereziv::UnbuiltOwnerOfTemplate("Prefabs/likePanel"), Unbuilt::Likes);
    EXPECT_EQ(zereziv::UnbuiltOwnerOfTemplate("Prefabs/StartPanel"), std::nullopt);
    // The path differs from the first one in a single letter's case and finds no owner, so a
    // misspelled path is not mistaken for an unbuilt feature.
    EXPECT_EQ(zereziv::UnbuiltOwnerOfTemplate("Prefabs/likepanel"), std::nullopt) << "paths are exact";
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class MakeTest : public boottest::BootFixture {};

// What counts as already said is the pair of feature and step. The currency store is reported
// again for showing a suit, but not a second time for opening its tab.
TEST_F(MakeTest, SaysEachSkippedStepOnceAsInfoAndAFreshGameSaysItAgain) {
    auto& test = MakeWorld();
    const std::string said = "Not built yet: the currency store; opening its store tab skipped";
    zereziv::NotBuiltYet(Unbuilt::CurrencyStore, "opening its store tab");
    zereziv::NotBuiltYet(Unbuilt::CurrencyStore, "opening its store tab");
    EXPECT_EQ(test.CountLog(said), 1u);
    zereziv::NotBuiltYet(Unbuilt::CurrencyStore, "showing a suit");
    EXPECT_EQ(test.CountLog("Not built yet: the currency store; showing a suit skipped"), 1u);
    // Dropping the managers stands for a fresh game and clears the memory of what was said. The
    // log itself is kept, so the count of the same line goes from 1 to 2.
    DropManagers();
    zereziv::NotBuiltYet(Unbuilt::CurrencyStore, "opening its store tab");
    EXPECT_EQ(test.CountLog(said), 2u);
    // None of these reports may be raised to a warning or an error, or a normal run through
    // unbuilt features would look broken.
    EXPECT_EQ(test.WarningCount() + test.ErrorCount(), 0u);
}

TEST_F(MakeTest, AMissingTemplateIsInfoForAFeatureStillToBuildAndAnErrorOtherwise) {
    auto& test = MakeWorld();
    // Make returns null in both failing cases, so a caller has to check the result whatever the
    // cause. The log is what differs: this path has an owner and gives an information line.
    EXPECT_EQ(zereziv::Make("Prefabs/likePanel", nullptr), nullptr);
    EXPECT_EQ(test.CountLog("Not built yet: the like panel; making \"Prefabs/likePanel\" skipped"), 1u);
    EXPECT_EQ(test.ErrorCount(), 0u);

    // The misspelled path has no owner, so it is reported as an error; this is how a typing
    // mistake in a path stays visible.
    EXPECT_EQ(zereziv::Make("Prefabs/lostPanl", nullptr), nullptr);
    EXPECT_EQ(test.CountLog("Make: no template \"Prefabs/lostPanl\""), 1u);
    EXPECT_EQ(test.ErrorCount(), 1u);

    // The good path comes after the two failures and shows that a null parent is accepted. The
    // object is named after the last part of the path with "(Clone)" added.
    engine::GameObject* made = zereziv::Make("Prefabs/tip", nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "tip(Clone)");
}

} // namespace
