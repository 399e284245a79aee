/*
 * Plays a first visit to the cafe from the hub and checks its outcome from several sides: the
 * loaded scenes, the order of the server requests, the publisher event, the objects shown on the
 * floor and the model's lists.
 */
#include "CafeFixture.h"

#include "core/DataManager.h"
#include "core/EventCenter.h"
#include "engine/ui/Button.h"
#include "net/HttpManager.h"

namespace cafetest {
namespace {

class CafeScenarioTest : public CafeFixture {};

TEST_F(CafeScenarioTest, EnteringFromTheHubLoadsTheCafeAsksForItsStateThenItsIncomeAndDressesANewFloor) {
    Enter();
    EXPECT_EQ(world().activeScene()->name(), "Bar");
    EXPECT_FALSE(Loaded("Start"));
    const auto info = server().Requests("/restaurant/info");
    const auto income = server().Requests("/restaurant/income");
    ASSERT_EQ(info.size(), 1u);
    ASSERT_EQ(income.size(), 1u);
    // Both sizes are asserted to be 1 before this, so indexing is valid. The sequence numbers show
    // that the income was requested after the state.
    EXPECT_LT(info[0].seq, income[0].seq);
    EXPECT_EQ(devices().journal().Count("publisher", "onEvent"), 1u);
    EXPECT_EQ(devices().journal().EntriesOf("publisher").back().arguments,
              (std::vector<std::string>{"enterBar", ""}));

    // A new cafe: the first floor, wall-less, its single door, its exit and the first table only.
    Bar& floor = Floor();
    EXPECT_EQ(SpriteOf(floor.floor.Get()), "floor_1");
    EXPECT_TRUE(Shown(floor.door.Get()));
    EXPECT_EQ(SpriteOf(floor.door.Get()), "door_1");
    EXPECT_FALSE(Shown(floor.leftDoor.Get()));
    EXPECT_FALSE(Shown(floor.rightDoor.Get()));
    EXPECT_TRUE(Shown(floor.exit.Get()));
    EXPECT_FALSE(Shown(floor.wall.Get()));
    // The loop expects seat 0 to show its table and the other seats to hide theirs, however many
    // seats the floor has.
    for (std::size_t i = 0; i < floor.seats.size(); ++i) {
        EXPECT_EQ(Shown(floor.seats[i].table.Get()), i == 0) << "seat " << i;
    }
    EXPECT_EQ(CafeModel().foodIDs, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(CafeModel().customerIDs, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(ErrorsAndWarnings(), 0u);
}

} // namespace
} // namespace cafetest
