/*
 * Checks how the cafe's floor shows what the bus tells it: facility pictures, doors, the earnings
 * tip, the waiting places and the walk to a seat. Use and Income post rows and figures straight to
 * the controller, so these cases need no purchase or server reply. The tests then read the images,
 * positions and log lines that result. Globals are altered at the hub, before the cafe is entered,
 * because the floor is expected to carry their values from the start.
 */
#include "CafeFixture.h"

#include "engine/scene/Transform.h"
#include "net/messages/BackMsgCafe.h"

#include <functional>
#include <map>
#include <memory>

namespace cafetest {
namespace {

using zereziv::Facility;
using zereziv::BackMsg::Income;

class CafeFloorTest : public CafeFixture {
protected:
    const Facility& Row(std::int32_t id) { return CafeModel().facilityDic.At(id); }
    // Nothing is bought here, so a test may pass a copy of a row with its type or picture changed.
    void Use(const Facility& fac) { Post(Notifier(Command::UpdateFacilityShow, fac)); }
    // The function hides the message type of the same name in plain calls, yet Income::Data still
    // finds the type, because lookup of a name before :: ignores functions.
    void Income(std::int32_t money, std::int32_t max) {
        Post(Notifier(Command::IncomeFinish, std::make_shared<Income::Data>(Income::Data{money, max})));
    }
};

TEST_F(CafeFloorTest, EachFacilityTypeDressesItsPartAndOtherTypesChangeNothing) {
    Enter();
    Bar& floor = Floor();
    // The image pointers are taken before anything is dressed, so the rows also require that the
    // floor changes its existing images and does not replace them.
    const struct {
        std::int32_t id;
        engine::Image* part;
    } rows[] = {
        {1501, floor.cashDesk.Get()},       {1601, floor.cashRegister.Get()}, {1701, floor.jewelry.Get()},
        {501, floor.mat.Get()},             {601, floor.flower.Get()},        {1301, floor.barCounter.Get()},
        {1401, floor.processingTable.Get()}, {302, floor.exit.Get()},         {401, floor.wall.Get()},
        {102, floor.floor.Get()},           {1101, floor.seats[4].table.Get()},
    };
    for (const auto& row : rows) {
        Use(Row(row.id));
        EXPECT_TRUE(Shown(row.part)) << row.id;
        EXPECT_EQ(SpriteOf(row.part), Row(row.id).picture) << row.id;
    }
    // The floor keeps its size; the parts take their pictures' sizes.
    EXPECT_EQ(dynamic_cast<engine::RectTransform&>(floor.floor->transform()).sizeDelta(), engine::Vector2(1080, 1920));

    Facility stranger = Row(1501);
    // Each of these types comes with a picture that exists for the cash desk. Were one taken for a
    // known type by mistake, the desk would be the likeliest to show it, so it must still have
    // cashDesk_1.
    for (std::int32_t type : {0, 18, -3}) {
        stranger.type = type;
        stranger.picture = "cashDesk_2";
        Use(stranger);
    }
    EXPECT_EQ(SpriteOf(floor.cashDesk.Get()), "cashDesk_1");
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(CafeFloorTest, DoorsTakeTheirKindFromThePicture) {
    Enter();
    Bar& floor = Floor();
    const auto closed = [](const engine::Image* image) {
        return dynamic_cast<const engine::RectTransform&>(image->transform()).anchoredPosition();
    };
    // The order of the rows matters, since each starts from the door the row before it left. That
    // covers both changes of kind, and the last row needs door_4 in place to show that door_9
    // leaves it alone.
    const struct {
        const char* name;
        std::int32_t id;
        const char* picture;
        bool single;
        bool halves;
    } rows[] = {
        {"second single door", 202, "door_2", true, false},
        {"double door after a single one", 203, "door_3", false, true},
        {"back to a single door", 201, "door_1", true, false},
        {"the fourth is double too", 204, "door_4", false, true},
        {"an unknown door changes nothing", 204, "door_9", false, true},
    };
    for (const auto& row : rows) {
        Facility door = Row(row.id);
        door.picture = row.picture;
        Use(door);
        EXPECT_EQ(Shown(floor.door.Get()), row.single) << row.name;
        EXPECT_EQ(Shown(floor.leftDoor.Get()), row.halves) << row.name;
        EXPECT_EQ(Shown(floor.rightDoor.Get()), row.halves) << row.name;
        const engine::Image* shown = row.single ? floor.door.Get() : floor.leftDoor.Get();
        // The || binds before the ?:, so only the door_9 row expects "door_4"; the others expect
        // their own picture.
        EXPECT_EQ(SpriteOf(shown), row.single || std::string(row.picture) != "door_9" ? row.picture : "door_4")
            << row.name;
        if (row.halves) {
            EXPECT_EQ(SpriteOf(floor.rightDoor.Get()), SpriteOf(floor.leftDoor.Get())) << row.name;
            // Whichever kind is shown has to stand at its stored position, so a change of picture
            // must not leave a leaf displaced.
            EXPECT_EQ(closed(floor.leftDoor.Get()), floor.leftDoorPos) << row.name;
            EXPECT_EQ(closed(floor.rightDoor.Get()), floor.rightDoorPos) << row.name;
        } else {
            EXPECT_EQ(closed(floor.door.Get()), floor.doorPos) << row.name;
        }
    }
}

TEST_F(CafeFloorTest, TheEarningsTipShowsFromHalfTheCapAndItsTextAtTheCap) {
    Enter();
    Bar& floor = Floor();
    const struct {
        std::int32_t money;
        bool tip;
        bool text;
    } rows[] = {{49, false, false}, {50, true, false}, {100, true, true}, {150, true, true}, {0, false, false}};
    // With a cap of 100, 49 is just below half and shows nothing, 50 shows the tip alone, and 100
    // and 150 add the text. The closing 0 checks that both go away again.
    for (const auto& row : rows) {
        Income(row.money, 100);
        EXPECT_EQ(floor.earningTip->activeSelf(), row.tip) << row.money;
        EXPECT_EQ(floor.earningTipMax->activeSelf(), row.text) << row.money;
    }
    Income(50, 100);
    test().StepSeconds(1.0);
    // The tolerance of 0.02 allows for the frame on which the pulse is caught.
    EXPECT_NEAR(floor.earningTip->transform().localScale().x, 0.8f, 0.02f) << "it pulses";
    Post(Notifier(Command::GetIncomeFinish));
    EXPECT_FALSE(floor.earningTip->activeSelf());
    // Hiding also puts the scale back to 1, so the next tip does not start at a size left over
    // from the pulse.
    EXPECT_EQ(floor.earningTip->transform().localScale().x, 1.0f);
}

TEST_F(CafeFloorTest, SixWaitingCustomersShareTheLastPlaceAndMoveUpWhenATableComes) {
    // The row is changed in the hub because waitMax is already expected to be 6 once the cafe is
    // up.
    Enter({}, [] { zereziv::DataManager::Instance()->globalDic.at("ADsSolicitation").param1 = "6"; });
    Bar& floor = Floor();
    ASSERT_EQ(floor.waitMax, 6);
    for (int call = 0; call < 7; ++call) {
        Post(Notifier(Command::Reception));
    }
    ASSERT_EQ(floor.waitRole.size(), 6u);
    // There are five places, 100 apart from x 250 on. The sixth customer gets the fifth place too,
    // at 650.
    const engine::Vector2 places[] = {{250, -260}, {350, -260}, {450, -260}, {550, -260}, {650, -260}, {650, -260}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(Anchored(*floor.waitRole[i]), places[i]) << "waiting " << i;
    }
    // The address identifies the customer at the head of the queue, so the check below can tell
    // that this one left and not another.
    const engine::GameObject* first = floor.waitRole[0].Get();
    // A second table appears: the head of the queue is seated at once and the others move up one
    // place, so the last two no longer share 650.
    Use(Row(801));
    EXPECT_TRUE(floor.seats[1].used);
    ASSERT_EQ(floor.waitRole.size(), 5u);
    EXPECT_NE(floor.waitRole[0].Get(), first);
    const engine::Vector2 after[] = {{250, -260}, {350, -260}, {450, -260}, {550, -260}, {650, -260}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Anchored(*floor.waitRole[i]), after[i]) << "waiting " << i;
    }
    // A table already shown only changes its picture and seats nobody.
    Use(Row(802));
    EXPECT_EQ(floor.waitRole.size(), 5u);
    EXPECT_EQ(SpriteOf(floor.seats[1].table.Get()), "table_2");
}

TEST_F(CafeFloorTest, AMissingPictureLeavesThePartEmptyWithOneLine) {
    Enter();
    Facility desk = Row(1501);
    desk.picture = "nowhere";
    Use(desk);
    EXPECT_TRUE(Shown(Floor().cashDesk.Get()));
    // The part stays shown with no sprite at all; the previous picture must not remain.
    EXPECT_EQ(Floor().cashDesk->sprite, nullptr);
    EXPECT_EQ(test().CountLog("Cafe: no sprite \"SoureImage/bar/nowhere\""), 1u);
}

// One broken global and what the floor makes of it. A row spoils one entry and the other keeps its
// normal value, 3 for waitMax or 10 for mealTime, which shows that the fault does not spread.
struct GlobalRow {
    const char* name;
    std::function<void(std::map<std::string, zereziv::Global>&)> change;
    int waitMax;
    float mealTime;
    const char* logged;
};

class CafeGlobalTest : public CafeFloorTest, public ::testing::WithParamInterface<GlobalRow> {};

TEST_P(CafeGlobalTest, AGlobalThatIsMissingOrNoWholeNumberCountsAsZeroWithOneLine) {
    // The lambda captures nothing and can still call GetParam, which is a static member in
    // GoogleTest.
    Enter({}, [] { GetParam().change(zereziv::DataManager::Instance()->globalDic); });
    EXPECT_EQ(Floor().waitMax, GetParam().waitMax);
    EXPECT_EQ(Floor().mealTime, GetParam().mealTime);
    EXPECT_EQ(test().CountLog(GetParam().logged), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Globals, CafeGlobalTest,
    ::testing::Values(
        GlobalRow{"queue_not_a_number", [](auto& globals) { globals.at("ADsSolicitation").param1 = "three"; }, 0,
                  10.0f, "Cafe: the global \"ADsSolicitation\" is not a whole number; 0 is taken"},
        GlobalRow{"meal_time_missing", [](auto& globals) { globals.erase("mealTime"); }, 3, 0.0f,
                  "Cafe: the global table has no \"mealTime\"; 0 is taken"}),
    hubtest::CaseName());

struct PathRow {
    const char* name;
    int seat;
    // This is measured inside the seat, because an arrived customer is a child of seat.tsf.
    engine::Vector2 arrived;
    // Where the customer is after the first legs, or no check for the seats of the upper row.
    std::optional<float> column;
};

class CafeWalkTest : public CafeFloorTest, public ::testing::WithParamInterface<PathRow> {};

TEST_P(CafeWalkTest, ACustomerWalksUpTheAisleAndOverToTheFreeSeat) {
    const PathRow& row = GetParam();
    Enter();
    Bar& floor = Floor();
    // The first table is taken first, so that the table of the row is the only free one.
    Post(Notifier(Command::Reception));
    ASSERT_TRUE(floor.seats[0].used);
    // The first customer needs this time to reach its seat and become a child of it. Were it still
    // walking, the search for the walker below could pick it up.
    test().StepSeconds(15.0);
    // Table rows lie 100 ids apart by seat: seat 3 gives 701 + 300 = 1001.
    Use(Row(701 + 100 * row.seat));
    Post(Notifier(Command::Reception));
    Bar::Seat& seat = floor.seats[static_cast<std::size_t>(row.seat)];
    ASSERT_TRUE(seat.used);
    // The test reckons with 175 units a second. For column -165 that is 0.2 + 5.83 + 415 / 175 +
    // 1.2, about 9.6 s; for 195 about 7.5 s. The last 1.2 s cover 210 units, from y 160 down to
    // about -50, well inside the bounds checked below.
    if (row.column) {
        // Door, up the aisle to y 160, over to the column and some way down it.
        test().StepSeconds(0.2 + 1020.0 / 175.0 + std::abs(*row.column - 250.0f) / 175.0 + 1.2);
        // Only direct children of the floor are searched, so customers already seated are passed
        // over.
        engine::GameObject* walker = nullptr;
        for (std::size_t i = 0; i < floor.transform->childCount(); ++i) {
            if (floor.transform->GetChild(i).gameObject().name() == "role(Clone)") {
                walker = &floor.transform->GetChild(i).gameObject();
            }
        }
        ASSERT_NE(walker, nullptr);
        EXPECT_NEAR(Anchored(*walker).x, *row.column, 0.5f);
        EXPECT_LT(Anchored(*walker).y, 160.0f);
        EXPECT_GT(Anchored(*walker).y, -260.0f);
    }
    test().StepSeconds(15.0);
    // GetChild(0) needs a child, so an empty seat has to end the test here.
    ASSERT_GT(seat.tsf->childCount(), 0u);
    engine::GameObject& sitter = seat.tsf->GetChild(0).gameObject();
    EXPECT_EQ(sitter.name(), "role(Clone)");
    EXPECT_NEAR(Anchored(sitter).x, row.arrived.x, 0.5f);
    EXPECT_NEAR(Anchored(sitter).y, row.arrived.y, 0.5f);
}

// Seats 1 and 2 are the upper row and have no column to check. The other three end 88.5 below
// their seat's origin, and seats 4 and 5 are reached down the same column.
INSTANTIATE_TEST_SUITE_P(Seats, CafeWalkTest,
                         ::testing::Values(PathRow{"seat_1", 1, {0, 0}, std::nullopt},
                                           PathRow{"seat_2", 2, {0, 0}, std::nullopt},
                                           PathRow{"seat_3", 3, {0, -88.5f}, -165.0f},
                                           PathRow{"seat_4", 4, {0, -88.5f}, 195.0f},
                                           PathRow{"seat_5", 5, {0, -88.5f}, 195.0f}),
                         hubtest::CaseName());

// The rows agree with a limit of 100 by 75: the scale is the smallest of 100 / width, 75 / height
// and 1. For 200 x 100 that is min(0.5, 0.75) = 0.5, and 80 x 50 stays at 1. A size of zero must
// also give 1 and not a division by zero.
TEST(CafeBubbleTest, TheOrderIconFitsIntoTheBubbleAndIsNeverEnlarged) {
    const struct {
        engine::Vector2 size;
        float scale;
    } rows[] = {{{200, 100}, 0.5f}, {{80, 50}, 1.0f}, {{100, 150}, 0.5f}, {{100, 75}, 1.0f}, {{0, 0}, 1.0f}};
    for (const auto& row : rows) {
        EXPECT_FLOAT_EQ(Bar::BubbleFit(row.size), row.scale) << row.size.x << " x " << row.size.y;
    }
}

} // namespace
} // namespace cafetest
