/*
 * Plays the merge board through its scene: balls are dragged, boxes are opened and time is run,
 * then the outcome is checked. A test seeds PlayerPrefs with Stored(), calls Enter() to build the
 * board from them and sends pointer events or calls the board's methods. It then compares stored
 * levels, coins and the cells' child objects. Seeding must come before entering, because the board
 * takes its balls and pending boxes from the prefs at its start. Box levels, income, percentages
 * and layout are static calculations and are tested without a scene.
 */
#include "app/GameComponents.h"
#include "engine/core/Debug.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tweens.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerEventKind.h"
#include "engine/ui/PointerInjector.h"
#include "engine/ui/Text.h"
#include "merge/core/PanelController.h"
#include "merge/core/Qam_Ball.h"
#include "merge/core/Qam_DataManager.h"
#include "merge/core/Qam_Extension.h"
#include "merge/core/Qam_FrontCanvas.h"
#include "merge/core/Qam_GameManager.h"
#include "merge/core/Qam_Item.h"
#include "merge/core/Qam_ItemManger.h"
#include "tests/merge/core/MergeSceneFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using zereziv::Qam_BallObject;
using zereziv::Qam_DataManager;
using zereziv::Qam_GameManager;
using zereziv::Qam_Item;
using zereziv::Qam_ItemManger;
using zereziv::Qam_PanelType;

// Stands for a cell without a ball. StoredLv() also returns it for a missing key, so a cell never
// written and one that was emptied read alike.
constexpr int Empty = -1;

class MergeBoardTest : public MergeSceneFixture {
protected:
    // A returning player past the tutorial, with the board's levels stored and no pending boxes.
    static void Stored(const std::map<int, int>& levels, int playerLevel = 1, int cubeMaxLv = 5) {
        for (const auto& [cell, lv] : levels) {
            engine::PlayerPrefs::SetInt("Qam_BallLv" + std::to_string(cell), lv);
        }
        engine::PlayerPrefs::SetInt("Qam_LV", playerLevel);
        engine::PlayerPrefs::SetInt("Qam_CubeMaxLv", cubeMaxLv);
        TutorialDone();
        // A fresh save has one pending box of each kind. Left in place, they would fill empty
        // cells as soon as the highest level allows boxes and upset the expected levels.
        engine::PlayerPrefs::SetInt("Qam_AirFlowItem", 0);
        engine::PlayerPrefs::SetInt("Qam_HighAirFlowItem", 0);
    }

    // Hides the fixture's Enter() to add the check that the board exists, on which Board() and the
    // helpers using it depend.
    void Enter() {
        MergeSceneFixture::Enter();
        ASSERT_NE(Qam_ItemManger::_instance, nullptr);
    }

    static Qam_ItemManger& Board() { return *Qam_ItemManger::_instance; }
    static engine::GameObject& Cell(int index) {
        return *Board().CellList.at(static_cast<std::size_t>(index));
    }
    static Qam_Item& ItemOf(int index) {
        return *Cell(index).transform().Find("Item")->gameObject().GetComponent<Qam_Item>();
    }
    static engine::GameObject& Child(int cell, const char* path) {
        return Cell(cell).transform().Find(path)->gameObject();
    }
    // Through the cell's item, which keeps its ball while a drag holds it elsewhere.
    static engine::GameObject& BallObject(int cell) { return ItemOf(cell).ballImage->gameObject(); }
    static int StoredLv(int cell) {
        return engine::PlayerPrefs::GetInt("Qam_BallLv" + std::to_string(cell), Empty);
    }
    static std::vector<int> StoredLevels(int count) {
        std::vector<int> levels;
        for (int cell = 0; cell < count; ++cell) {
            levels.push_back(StoredLv(cell));
        }
        return levels;
    }
    static engine::Vector2 At(const engine::GameObject& object) {
        // An object without a screen point gives (0, 0) and not a failure, so a wrong target shows
        // up later as a drop or tap without effect.
        return engine::PointerInjector::ScreenPointOf(object).value_or(engine::Vector2{});
    }
    // The centre of a cell's ball, and a point of the cell's background clear of the ball.
    static engine::Vector2 BallOf(int cell) { return At(BallObject(cell)); }
    static engine::Vector2 BackgroundOf(int cell) {
        // The offset of 90 separates a drop on a cell from a drop on its ball, which have
        // different results.
        return At(Child(cell, "Cell(Clone)")) + engine::Vector2{0, -90};
    }

    // The callback steps the world by a frame. Each call makes a new injector, so a press that is
    // held across several statements needs one injector kept in a variable.
    engine::PointerInjector Pointer() {
        return engine::PointerInjector(test().runtime().input(), [this] { test().Step(); });
    }
    void Drag(int fromCell, const engine::Vector2& to) { Pointer().Drag(BallOf(fromCell), to, 3); }

    // The texts of the tips on show.
    static std::vector<std::string> ShownTips() {
        std::vector<std::string> texts;
        // Without a front canvas there can be no tip, so the list is empty.
        if (zereziv::Qam_FrontCanvas::_instance == nullptr) {
            return texts;
        }
        for (auto* child : zereziv::Qam_FrontCanvas::_instance->transform().children()) {
            // Hidden tips may still be children of the canvas, so only active ones count.
            if (child->gameObject().name() == "Tips(Clone)" && child->gameObject().activeSelf()) {
                texts.push_back(child->Find("Text")->gameObject().GetComponent<engine::Text>()->text);
            }
        }
        return texts;
    }

    static engine::BigInteger Coins() { return Qam_DataManager::Instance()->GameData().Coin(); }
};

TEST_F(MergeBoardTest, AFreshBoardOpensTheCellsOfLevelOneAndKeepsThePendingBoxesForLater) {
    Enter();
    EXPECT_EQ(Board().CellList.size(), 12u);
    EXPECT_EQ(Board().ItemList.size(), 12u);
    EXPECT_TRUE(Board().ActiveList.empty());
    // DisableList holds the open cells without a ball or box, and ActiveList the filled ones. The
    // eight locked cells are in neither.
    EXPECT_EQ(Board().DisableList.size(), 4u);
    for (int cell = 0; cell < 12; ++cell) {
        SCOPED_TRACE(cell);
        const bool open = cell < 4;
        EXPECT_EQ(Child(cell, "unLock").activeSelf(), !open);
        EXPECT_EQ(Child(cell, "Cell(Clone)").activeSelf(), open);
        EXPECT_FALSE(Child(cell, "Item").activeSelf());
    }
    // Only level 1 has been reached: no box can come, so both pending boxes still wait.
    auto& data = Qam_DataManager::Instance()->GameData();
    EXPECT_EQ(data.AirOverFlow(), 1);
    EXPECT_EQ(data.HighAirOverFlow(), 1);
    EXPECT_EQ(Board().GetAllCoin(), 0);
    // Every box, cell and ball picture is there.
    for (const auto& entry : engine::Debug::Journal()) {
        EXPECT_EQ(entry.text.find("Qam_Item"), std::string::npos) << entry.text;
    }
    // Only the bounds of this value are fixed, so it is checked as a range.
    EXPECT_GE(Board().RandomAdsUpLvSum, 30);
    EXPECT_LE(Board().RandomAdsUpLvSum, 70);
    EXPECT_EQ(test().ErrorCount(), 0u) << Errors();
}

TEST_F(MergeBoardTest, APlayerLevelOpensTheCellsOfItsRowWithTheirStoredBalls) {
    Stored({{4, 7}, {5, 2}});
    Enter();
    // A ball stored for a locked cell stays hidden until the player's level opens that cell.
    EXPECT_FALSE(BallObject(4).activeSelf());
    Qam_DataManager::Instance()->GameData().SetLv(3);
    EXPECT_FALSE(Child(4, "unLock").activeSelf());
    EXPECT_TRUE(BallObject(4).activeSelf());
    EXPECT_TRUE(Child(5, "unLock").activeSelf());
    Pointer().Tap(At(Child(5, "unLock")));
    EXPECT_EQ(ShownTips(), std::vector<std::string>{"Reach level 3 to open this cell."});
    EXPECT_EQ(ItemOf(4).Level(), 7);
    // The four cells open from the start are still empty, and cell 4 alone has become active. Cell
    // 5 has a stored ball too but is locked, so it is counted nowhere.
    EXPECT_EQ(Board().DisableList.size(), 4u);
    EXPECT_EQ(Board().ActiveList.size(), 1u);
    EXPECT_EQ(test().ErrorCount(), 0u) << Errors();
}

struct DropCase {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    // Where the ball of cell 0 is dropped: a ball, a cell's background, the delete icon or the top bar.
    enum class Target { Ball, Background, DeleteIcon, Nothing } target;
    // The cell aimed at, used for balls and backgrounds only; the other two targets ignore it.
    int cell;
    // Expected stored levels of cells 0 to 3 after the drop, from a start of 3, 3, 5 and empty.
    std::vector<int> levels;
    int coinGain;
};

class MergeBoardDropTest : public MergeBoardTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(MergeBoardDropTest, TheDropDecidesByWhatLiesUnderThePointerAndStoresAtOnce) {
    const DropCase& c = GetParam();
    Stored({{0, 3}, {1, 3}, {2, 5}, {3, Empty}});
    Enter();
    const auto before = Coins();
    engine::Vector2 to;
    switch (c.target) {
    case DropCase::Target::Ball:
        to = BallOf(c.cell);
        break;
    case DropCase::Target::Background:
        to = BackgroundOf(c.cell);
        break;
    case DropCase::Target::DeleteIcon:
        to = At(*test().Find("MainPanel(Clone)/UI/DownButtonList/DeleteIcon"));
        break;
    case DropCase::Target::Nothing:
        to = {540, 40};
        break;
    }
    Drag(0, to);
    // Long enough for a merge to end, yet short of the three-second income, which would otherwise
    // be added to the coin gain.
    test().StepSeconds(0.5);
    EXPECT_EQ(StoredLevels(4), c.levels);
    EXPECT_EQ((Coins() - before).ToString(), std::to_string(c.coinGain));
    // The ball is back in its cell, with nothing of the drag left over.
    EXPECT_EQ(BallObject(0).transform().parent(), &Child(0, "Item").transform());
    EXPECT_TRUE(Child(0, "Item/shadow").activeSelf());
    // These are the copies used by the merge animation; none may stay visible after any kind of
    // drop.
    for (const auto& ghost : Board().ball_List) {
        EXPECT_FALSE(ghost->gameObject().activeSelf());
    }
    for (int cell = 0; cell < 4; ++cell) {
        EXPECT_FALSE(Child(cell, "highlightImg").activeSelf());
    }
    EXPECT_EQ(test().ErrorCount(), 0u) << Errors();
}

// Equal balls merge into one of the next level and unequal ones swap. Only an empty cell's
// background takes a ball: on its own cell, or on the background of a filled one, the ball goes
// home, so aiming at cell 2's ball and at its background differ.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, MergeBoardDropTest,
    ::testing::Values(DropCase{"merge", DropCase::Target::Ball, 1, {Empty, 4, 5, Empty}, 0},
                      DropCase{"swap", DropCase::Target::Ball, 2, {5, 3, 3, Empty}, 0},
                      DropCase{"move", DropCase::Target::Background, 3, {Empty, 3, 5, 3}, 0},
                      DropCase{"own_cell", DropCase::Target::Background, 0, {3, 3, 5, Empty}, 0},
                      DropCase{"filled_cell", DropCase::Target::Background, 2, {3, 3, 5, Empty}, 0},
                      DropCase{"delete_icon", DropCase::Target::DeleteIcon, 0, {Empty, 3, 5, Empty}, 676},
                      DropCase{"nothing", DropCase::Target::Nothing, 0, {3, 3, 5, Empty}, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(MergeBoardTest, AMergeRaisesTheLevelAfterItsAnimationWithExperienceAndTheTaskCounters) {
    Stored({{0, 3}, {1, 3}});
    Enter();
    auto& data = Qam_DataManager::Instance()->GameData();
    Drag(0, BallOf(1));
    // The dropped ball's cell empties at once; the receiving ball rises when the copies have closed.
    EXPECT_EQ(StoredLv(0), Empty);
    EXPECT_EQ(StoredLv(1), 3);
    // Between the drop and the end of the animation the merge is only half stored: the source is
    // already empty while the target still has its old level.
    EXPECT_TRUE(ItemOf(1).IsMerging());
    test().StepSeconds(0.25);
    EXPECT_EQ(StoredLv(1), 4);
    EXPECT_FALSE(ItemOf(1).IsMerging());
    // Experience is kept as a share of what the player's level needs. It comes from the row of the
    // merged level 3, not of the new level 4, divided by the need of player level 1.
    const float expected = Qam_DataManager::Instance()->BallTable.at(3).exp /
                           static_cast<float>(Qam_DataManager::Instance()->LvTable.at(1).Exp);
    EXPECT_FLOAT_EQ(data.EXP(), expected);
    EXPECT_EQ(data.GetAchieveLv(4), 1);
    EXPECT_EQ(data.GetAchieveLv(10001), 1);
    EXPECT_EQ(Qam_DataManager::Instance()->GamePool().cache["CompoundEffect"].size(), 1u);
}

TEST_F(MergeBoardTest, ABallTakesNoDragOrDropUntilTheMergeLandingOnItEnds) {
    Stored({{0, 3}, {1, 3}, {2, 3}});
    Enter();
    const auto before = Coins();
    // The three drags follow without a wait, because the merge lasts less than a quarter of a
    // second and the later two must fall inside it.
    Drag(0, BallOf(1));
    // A third ball of the level dropped during the animation stays; the merging ball cannot be sold.
    Drag(2, BallOf(1));
    Drag(1, At(*test().Find("MainPanel(Clone)/UI/DownButtonList/DeleteIcon")));
    test().StepSeconds(0.5);
    // Only the first drag counted: cell 1 rose once to 4, cell 2 kept its 3 and nothing was sold.
    EXPECT_EQ(StoredLevels(3), (std::vector{Empty, 4, 3}));
    EXPECT_EQ(Coins().ToString(), before.ToString());
    EXPECT_EQ(test().ErrorCount(), 0u) << Errors();
}

TEST_F(MergeBoardTest, TwoBallsOfTheHighestLevelBothStay) {
    // The balls are equal, so this would be a merge but for the ceiling at level 50, which has to
    // be tested before either cell is changed.
    Stored({{0, 50}, {1, 50}}, 1, 50);
    Enter();
    Drag(0, BallOf(1));
    EXPECT_EQ(ShownTips(), std::vector<std::string>{"This is already the highest ball!"});
    test().StepSeconds(0.5);
    EXPECT_EQ(StoredLevels(2), (std::vector{50, 50}));
    EXPECT_EQ(test().ErrorCount(), 0u) << Errors();
}

TEST_F(MergeBoardTest, TheTutorialsDropFindsTheFirstBallOrCellUnderThePointer) {
    Stored({{0, 3}, {1, 3}, {2, 6}});
    // A first visit: the tutorial runs.
    engine::PlayerPrefs::SetInt("isGuide", 0);
    engine::PlayerPrefs::SetInt("havePlayed", 0);
    Enter();
    auto* events = engine::EventSystem::current();
    ASSERT_NE(events, nullptr);
    // The mask hands the ball only the drag and its end.
    const auto deliver = [&](int cell, engine::PointerEventKind kind, const engine::Vector2& point) {
        // The event carries only a position, with no object under the pointer, so the ball has to
        // find its target from the point itself.
        engine::PointerEventData data;
        data.position = point;
        engine::EventSystem::ExecuteOn(BallObject(cell), data, kind);
    };
    // No begin-drag event comes first, so the first drag event has to lift the ball out of its
    // cell and light up the possible targets.
    deliver(0, engine::PointerEventKind::Drag, BallOf(0));
    EXPECT_NE(BallObject(0).transform().parent(), &Child(0, "Item").transform());
    EXPECT_TRUE(Child(1, "highlightImg").activeSelf());
    // Flag is off on the other ball while the drag lasts and must be on again after it, as checked
    // below.
    EXPECT_FALSE(BallObject(1).GetComponent<zereziv::Qam_Ball>()->Flag);
    deliver(0, engine::PointerEventKind::EndDrag, BallOf(1));
    test().StepSeconds(0.5);
    EXPECT_EQ(StoredLevels(3), (std::vector{Empty, 4, 6}));
    EXPECT_TRUE(BallObject(1).GetComponent<zereziv::Qam_Ball>()->Flag);
    EXPECT_FALSE(Child(1, "highlightImg").activeSelf());
    EXPECT_EQ(test().ErrorCount(), 0u) << Errors();
}

TEST_F(MergeBoardTest, ALevelUpDuringADragOpensEveryCellOfTheNewRow) {
    Stored({{0, 3}});
    Enter();
    // One injector is kept so that the press, the moves and the release belong to the same drag.
    auto pointer = Pointer();
    pointer.Press(BallOf(0));
    pointer.Move(BallOf(0) + engine::Vector2{0, 200});
    pointer.Move(BallOf(0) + engine::Vector2{0, 260});
    // The level changes while the ball is off its cell. Cell 4 must open, and the ball must still
    // find its way home on release.
    Qam_DataManager::Instance()->GameData().SetLv(5);
    pointer.Release(BackgroundOf(0));
    test().Step();
    for (int cell = 0; cell < 5; ++cell) {
        SCOPED_TRACE(cell);
        EXPECT_FALSE(Child(cell, "unLock").activeSelf());
        EXPECT_TRUE(Child(cell, "Cell(Clone)").activeSelf());
    }
    EXPECT_EQ(StoredLv(0), 3);
    EXPECT_EQ(BallObject(0).transform().parent(), &Child(0, "Item").transform());
    EXPECT_EQ(test().ErrorCount(), 0u) << Errors();
}

TEST_F(MergeBoardTest, PressingABoxOpensItAndAHighBoxOpensItsPanelInstead) {
    Stored({}, 1, 5);
    Enter();
    Qam_Item& normal = *Board().DisableList.at(0);
    ASSERT_TRUE(normal.SetInsSurprise(Board().surprise2));
    // A cell leaves DisableList when it gets its box, so the first entry is now a different cell
    // from the one above.
    Qam_Item& high = *Board().DisableList.at(0);
    ASSERT_TRUE(high.SetInsSurpriseHigh(Board().surprise3, false));
    EXPECT_TRUE(normal.IsSurprise());
    EXPECT_FALSE(normal.ballImage->enabled());
    // The box needs this time to drop in before it is tapped.
    test().StepSeconds(0.5);
    Pointer().Tap(At(*normal.surprise));
    EXPECT_FALSE(normal.IsSurprise());
    EXPECT_TRUE(normal.ballImage->enabled());
    EXPECT_TRUE(normal.lvImage->activeSelf());
    EXPECT_NE(StoredLv(normal.pos), Empty);
    Pointer().Tap(At(*high.surprise));
    // Tapping the high box stores no level in its cell: its panel comes up first.
    EXPECT_EQ(StoredLv(high.pos), Empty);
    EXPECT_TRUE(zereziv::Qam_Cat::PanelController::Instance()->IsOnTop(Qam_PanelType::HighAir));
}

TEST_F(MergeBoardTest, ABoxWobblesOnceUntilItOpensOrAnotherBoxComes) {
    Stored({}, 1, 8);
    Enter();
    Qam_Item& cell = *Board().DisableList.at(0);
    // The transform is kept for the whole test, as later boxes in the cell reuse the same object.
    engine::Transform& box = Child(cell.pos, "Item/Ball/Surprise").transform();
    // Each box drops in, then wobbles for ever; a second box in the cell ends the first one's wobble.
    cell.SetInsSurprise(Board().surprise2);
    test().StepSeconds(0.5);
    cell.SetInsSurprise(Board().surprise2);
    // Stays under the ten seconds after which a normal box opens by itself and would end the
    // wobble.
    test().StepSeconds(5.0);
    EXPECT_TRUE(cell.IsSurprise());
    // The returned count is the number of animations running on the box: one, though two boxes
    // came. The call also ends that one, so the next box starts from a clean count.
    EXPECT_EQ(engine::DOKillAll(box), 1);
    cell.SetInsSurprise(Board().surprise2);
    test().StepSeconds(5.0);
    cell.OpenSurprise();
    EXPECT_EQ(engine::DOKillAll(box), 0);
}

// A stored level above the table, here 51 with 50 as the last usable row, must not break the
// board: the ball earns by row 50 and the gap is logged.
TEST_F(MergeBoardTest, ALevelWithoutABallRowShowsTheNearestLowerRowWithOneLine) {
    Stored({{0, 51}}, 1, 8);
    Enter();
    const auto& row50 = Qam_DataManager::Instance()->BallTable.at(50);
    EXPECT_EQ(ItemOf(0).GetCoin(), Qam_Item::IncomePerSecond(row50));
    EXPECT_EQ(ItemOf(0).m_table, &row50);
    EXPECT_EQ(test().CountLog("Qam_Item: the ball table has no row 51"), 1u);
    // Setting the same level again looks for the row again, but the message must not be repeated.
    ItemOf(0).SetLV(51);
    EXPECT_EQ(test().CountLog("Qam_Item: the ball table has no row 51"), 1u);
    EXPECT_EQ(test().ErrorCount(), 0u) << Errors();
}

TEST_F(MergeBoardTest, ANormalBoxOpensByItselfAfterTenSecondsAndAHighOneWaitsForATap) {
    Stored({}, 1, 5);
    Enter();
    Qam_Item& normal = *Board().DisableList.at(0);
    normal.SetInsSurprise(Board().surprise2);
    Qam_Item& high = *Board().DisableList.at(0);
    high.SetInsSurpriseHigh(Board().surprise3, false);
    // Just past the ten seconds that a normal box waits. The high box has been there as long and
    // must still be closed.
    test().StepSeconds(10.1);
    EXPECT_FALSE(normal.IsSurprise());
    EXPECT_TRUE(high.IsSurprise());
}

// The inputs are the highest level reached, a draw from 1 to 100 and the kind of box. An empty
// level means that no box can come.
struct BoxCase {
    int cubeMaxLv;
    int draw;
    bool high;
    std::optional<int> level;
};

// The rows sit on both sides of each limit. With highest level 4, a normal box holds 1 at draw 5,
// 2 at 6 and 35, and 3 at 36; a high box gives one level more at 5 and 35. At highest level 20 the
// limit tested lies between 80 and 81. With highest level 1 neither kind holds anything, which is
// why the fresh board keeps its pending boxes.
TEST(MergeBoxLevel, ABoxHoldsALevelByTheHighestLevelAndTheDraw) {
    const BoxCase cases[] = {
        {1, 50, false, std::nullopt},
        {1, 50, true, std::nullopt},
        {2, 1, false, 1},
        {3, 100, true, 2},
        {4, 5, false, 1},
        {4, 6, false, 2},
        {4, 35, false, 2},
        {4, 36, false, 3},
        {4, 5, true, 2},
        {4, 35, true, 3},
        {4, 100, true, 4},
        {19, 36, false, 10},
        {20, 80, false, 10},
        {20, 81, false, 11},
        {20, 1, true, 12},
        {50, 100, true, 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "m " << c.cubeMaxLv << " r " << c.draw << " high " << c.high);
        EXPECT_EQ(Qam_Item::SurpriseLevel(c.cubeMaxLv, c.draw, c.high), c.level);
    }
}

// Each step of weight multiplies the base by a thousand, fractions are cut off, and the result is
// divided by the cycle in milliseconds. For 5.9 at weight 0 and 2 s: 5 times 1000 over 2000 is
// 2.5, so 2 a second. For 11.391 at weight 1 and 3.2 s: 11391 over 3.2 is 3559.7, so 3559.
TEST(MergeBallIncome, ABallEarnsItsCycleOverTheCycleInMilliseconds) {
    const struct {
        const char* name;
        float base;
        int weight;
        float returnsTime;
        long long perSecond;
    } cases[] = {{"weight 0 truncates the base", 5.9f, 0, 2.0f, 2},
                 {"weight 2 counts three decimals", 1.5f, 2, 1.0f, 1500000},
                 {"weight 1", 11.391f, 1, 3.2f, 3559},
                 {"a millisecond cycle", 1.0f, 0, 0.001f, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Qam_BallObject row;
        row.goldRewardBase = c.base;
        row.goldRewardWeight = c.weight;
        row.returnsTime = c.returnsTime;
        EXPECT_EQ(Qam_Item::IncomePerSecond(row), engine::BigInteger(c.perSecond));
    }
}

TEST(MergeBallIncome, FactorsAreRoundedToAWholePercentAndSaturate) {
    // In float this product lies just under 105, so cutting off the fraction would give 104 and
    // lose a percent of income.
    EXPECT_EQ(Qam_ItemManger::Percent(1.05f * 100.0f), 105);
    EXPECT_EQ(Qam_ItemManger::Percent(1.5f * 100.0f * 5.0f * 2.0f), 1500);
    // The value does not fit an int, and a plain conversion would be undefined; it has to stop at
    // the largest int.
    EXPECT_EQ(Qam_ItemManger::Percent(1.0e12f), 2147483647);
}

// LayoutFor() takes just the aspect, so the positions for several screens can be compared without
// building any scene.
TEST(MergeBoardLayout, TheBoardSitsByTheScreensAspect) {
    EXPECT_FLOAT_EQ(Qam_ItemManger::LayoutFor(0.6f).boardTop, -669.0f);
    EXPECT_FLOAT_EQ(Qam_ItemManger::LayoutFor(0.45f).boardBottom, 633.0f);
    EXPECT_FLOAT_EQ(Qam_ItemManger::LayoutFor(0.5f).guideBottom, 383.3f);
    EXPECT_FLOAT_EQ(Qam_ItemManger::LayoutFor(0.45f).guideTop, -1052.0f);
}

TEST_F(MergeBoardTest, EveryTwentySecondsAnEmptyCellGetsABoxAndEveryFifthIsAHighOne) {
    // Three filled cells leave cell 3 as the only open place, so the box can land nowhere else. A
    // highest level of 8 makes boxes possible.
    Stored({{0, 5}, {1, 5}, {2, 5}}, 1, 8);
    Enter();
    auto& data = Qam_DataManager::Instance()->GameData();
    test().StepSeconds(20.2);
    EXPECT_TRUE(ItemOf(3).IsSurprise());
    EXPECT_EQ(data.HighAirCount(), 1);
    EXPECT_EQ(ItemOf(3).surpriseImage->sprite, Board().surprise2);
    // The board is full now: the timer waits.
    test().StepSeconds(25);
    EXPECT_EQ(data.HighAirCount(), 1);
    ItemOf(3).OpenSurprise();
    ItemOf(3).SetUpNull();
    // Four boxes counted makes the next one the fifth, which must be a high one and set the count
    // back to 0.
    data.SetHighAirCount(4);
    test().StepSeconds(20.2);
    EXPECT_EQ(data.HighAirCount(), 0);
    EXPECT_TRUE(ItemOf(3).IsSurprise());
    EXPECT_EQ(ItemOf(3).surpriseImage->sprite, Board().surprise3);
    // A normal box would have opened by itself within this time.
    test().StepSeconds(10.5);
    EXPECT_TRUE(ItemOf(3).IsSurprise());
}

TEST_F(MergeBoardTest, APendingBoxFillsTheCellThatEmptiesAndItsCounterGoesDown) {
    Stored({{0, 5}}, 1, 8);
    engine::PlayerPrefs::SetInt("Qam_AirFlowItem", 2);
    Enter();
    auto& data = Qam_DataManager::Instance()->GameData();
    // Three empty cells at the start took the two pending boxes.
    EXPECT_EQ(data.AirOverFlow(), 0);
    // The stored ball and the two boxes: a cell with an unopened box counts as filled. One open
    // cell stays empty.
    EXPECT_EQ(Board().ActiveList.size(), 3u);
}

TEST_F(MergeBoardTest, EveryThreeSecondsTheBoardPaysThreeSecondsOfItsIncome) {
    Stored({{0, 12}, {1, 20}});
    engine::PlayerPrefs::SetFloat("Qam_Earnings", 1.05f);
    Enter();
    const auto& table = Qam_DataManager::Instance()->BallTable;
    const engine::BigInteger plain =
        Qam_Item::IncomePerSecond(table.at(12)) + Qam_Item::IncomePerSecond(table.at(20));
    // This sum leaves out the earnings factor of 1.05, which GetAllCoin() applies as a whole
    // percentage.
    EXPECT_EQ(Board().GetOfflineAllCoin(), plain);
    EXPECT_EQ(Board().GetAllCoin(), plain * 105 / 100);
    const auto before = Coins();
    test().StepSeconds(3.0);
    // The order of the integer steps matters: the fraction is cut from the income of one second,
    // and only then is it tripled. An income of 15 becomes 15.75, cut to 15, and pays 45 and not
    // 47.
    EXPECT_EQ((Coins() - before).ToString(), (plain * 105 / 100 * 3).ToString());
}

TEST_F(MergeBoardTest, AFullBoardTakesNoMadeOrBoughtBall) {
    std::map<int, int> full;
    for (int cell = 0; cell < 12; ++cell) {
        // The levels repeat from 1 to 5 over the twelve cells, so a changed or moved ball would
        // show up in the list below.
        full[cell] = 1 + cell % 5;
    }
    // Player level 40 has all twelve cells open, so no locked cell can explain the refusal.
    Stored(full, 40, 8);
    Enter();
    EXPECT_EQ(Board().ActiveList.size(), 12u);
    EXPECT_FALSE(Board().CreateItem(2));
    EXPECT_FALSE(Board().CreateStoreItem(2));
    EXPECT_EQ(StoredLevels(12), (std::vector{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2}));
    // No box is pending and no time passes before the next call, so the freed cell is still empty
    // for the made ball.
    ItemOf(7).SetUpNull();
    EXPECT_TRUE(Board().CreateItem(6));
    EXPECT_EQ(StoredLv(7), 6);
    ItemOf(2).SetUpNull();
    EXPECT_TRUE(Board().CreateStoreItem(9));
    // A bought ball arrives in a box, but its level is stored before the box is opened, unlike
    // that of the high box tested above.
    EXPECT_TRUE(ItemOf(2).IsSurprise());
    EXPECT_EQ(StoredLv(2), 9);
}

TEST_F(MergeBoardTest, LeavingTheSceneStopsTheBoxesTheIncomeAndTheInput) {
    Stored({{0, 12}, {1, 12}}, 1, 8);
    Enter();
    // The next income is due in the half second of leaving, and so is the next box.
    test().StepSeconds(2.8);
    // Just short of the twenty seconds between boxes, so cell 2 would get one within a few frames
    // if the board went on running.
    Board().timer = 19.9f;
    const auto before = Coins();
    const int count = Qam_DataManager::Instance()->GameData().HighAirCount();
    Qam_GameManager::_instance->LoadScene("Start");
    // Two equal balls would merge here, so unchanged levels show that input has stopped while the
    // old scene is still there.
    Drag(0, BallOf(1));
    // Carries the time past the third second, when the income would have been paid.
    test().StepSeconds(0.3);
    EXPECT_FALSE(ItemOf(2).IsSurprise());
    EXPECT_EQ(Qam_DataManager::Instance()->GameData().HighAirCount(), count);
    EXPECT_EQ(Coins().ToString(), before.ToString());
    EXPECT_EQ(StoredLevels(2), (std::vector{12, 12}));
}

} // namespace
