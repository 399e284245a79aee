/*
 * Plays customer visits from the call at the door to the coin on the table and checks the floor at
 * each stage. Commands posted on the controller's bus set things going, stepped game time carries
 * walks, cooking and meals, and RunUntil waits for what the local server answers. The probe keeps
 * the commands in the order they arrived, which some checks rely on. Enter has to come first in
 * each test, because floor, model and bus are reached through the running controller.
 */
#include "CafeFixture.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "server/Config.h"

namespace cafetest {
namespace {

class CafeCustomerScenarioTest : public CafeFixture {};

TEST_F(CafeCustomerScenarioTest, ACalledCustomerIsSeatedOrdersIsServedEatsAndLeavesACoinThatPays) {
    // The probe hears only what it is registered for, so a command that the test later waits for
    // or looks up must be in this list.
    Enter({Command::OrderFoodRequest, Command::OrderFoodFinish, Command::FoodEarningFinish, Command::UpdateCatCoin});
    Bar& floor = Floor();
    Bar::Seat& seat = floor.seats[0];
    Post(Notifier(Command::Reception));
    // The seat counts as used from the call on, while the customer is still at the door, so a
    // second caller cannot be sent to the same table.
    EXPECT_TRUE(seat.used);
    EXPECT_TRUE(floor.waitRole.empty());

    // Through the door, up the aisle and to the first table; the order goes out on arrival.
    ASSERT_TRUE(StepThen(10.0, [&] { return probe.CountOf(Command::OrderFoodFinish) == 1; }));
    EXPECT_TRUE(probe.Saw("OrderFoodRequest 7"));
    ASSERT_EQ(seat.tsf->childCount() > 0, true);
    EXPECT_EQ(seat.tsf->GetChild(0).gameObject().name(), "role(Clone)");
    const auto orders = server().Requests("/restaurant/orderFood");
    ASSERT_EQ(orders.size(), 1u);
    const auto ordered = nlohmann::json::parse(orders[0].body);
    EXPECT_EQ(ordered["tableType"], 7);
    // Which food is ordered is not fixed. The row is looked up from the request's own foodId, and
    // its picture and cooking time set the expectations below.
    const zereziv::Food& food = CafeModel().foodDic.At(ordered["foodId"].get<std::int32_t>());
    EXPECT_TRUE(seat.waitOrderFood);
    EXPECT_EQ(SpriteOf(seat.foodIcon.Get()), food.picture);

    // The player's tap makes the food; the customer eats it and leaves a coin.
    ASSERT_TRUE(TapOn(*seat.makeFood));
    EXPECT_FALSE(seat.waitOrderFood);
    // The extra 0.3 s lets the finished dish reach the table before it is looked at; the meal
    // itself is stepped separately.
    test().StepSeconds(food.time + 0.3);
    EXPECT_TRUE(Shown(seat.food.Get()));
    EXPECT_EQ(SpriteOf(seat.food.Get()), food.picture);
    test().StepSeconds(floor.mealTime + 0.1);
    EXPECT_FALSE(Shown(seat.food.Get()));
    // The seat is free as soon as the meal ends, with the coin still lying there and the customer
    // not yet put away.
    EXPECT_FALSE(seat.used);
    EXPECT_EQ(seat.catCoin->transform().localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(seat.catCoins[0]->activeSelf());
    EXPECT_FALSE(seat.catCoins[1]->activeSelf());

    // The tapped pile pays once the server's clock has seen the meal made and eaten: the new total reaches the
    // bus after the table's earning.
    server().clock().Advance(60);
    ASSERT_TRUE(TapOn(*seat.catCoin));
    ASSERT_TRUE(RunUntil([&] { return probe.Saw("FoodEarningFinish 7"); }));
    const auto earnings = server().Requests("/restaurant/foodEarning");
    ASSERT_EQ(earnings.size(), 1u);
    EXPECT_EQ(earnings[0].body, R"({"tableType":7})");
    const auto paid = std::find(probe.seen.begin(), probe.seen.end(), "FoodEarningFinish 7");
    // RunUntil has shown that the entry exists, so paid + 1 is at worst the end, which must be
    // ruled out before it is read.
    ASSERT_NE(paid + 1, probe.seen.end());
    EXPECT_TRUE((paid + 1)->starts_with("UpdateCatCoin "));
    // "UpdateCatCoin " has 14 characters, so substr(14) leaves the number: "UpdateCatCoin 530"
    // gives 530.
    EXPECT_GT(std::stoi((paid + 1)->substr(14)), 500) << "the meal paid on top of the start's coins";
    test().StepSeconds(0.7);
    EXPECT_EQ(seat.catCoin->transform().localScale().x, 0.0f);
    EXPECT_FALSE(seat.catCoins[0]->activeSelf());

    // The customer walks out and is put away for the next call.
    test().StepSeconds(20.0);
    ASSERT_EQ(floor.rolePool.size(), 1u);
    EXPECT_FALSE(floor.rolePool[0]->activeSelf());
    EXPECT_EQ(ErrorsAndWarnings(), 0u);
}

TEST_F(CafeCustomerScenarioTest, AFullQueueGivesTheQueueToastAndMakesNobody) {
    Enter();
    Bar& floor = Floor();
    ASSERT_EQ(floor.waitMax, 3);
    // One call fills the table and three fill the queue up to waitMax, so the fifth call further
    // down is the first to be refused.
    for (int call = 0; call < 4; ++call) {
        Post(Notifier(Command::Reception));
    }
    // The first took the free table; three wait in their places.
    ASSERT_EQ(floor.waitRole.size(), 3u);
    const engine::Vector2 places[] = {{250.0f, -260.0f}, {350.0f, -260.0f}, {450.0f, -260.0f}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Anchored(*floor.waitRole[i]), places[i]) << i;
    }
    // Filling the last place is not a refusal; the toast comes only with the call that finds no
    // place.
    EXPECT_EQ(Toast(), "");
    Post(Notifier(Command::Reception));
    EXPECT_EQ(floor.waitRole.size(), 3u);
    EXPECT_EQ(Toast(), Language(Bar::QueueFullText));
    EXPECT_EQ(ErrorsAndWarnings(), 0u);
}

TEST_F(CafeCustomerScenarioTest, TheAdvertReceptionGoesThroughTheReportAndCallsAsManyAsTheQueueTakes) {
    Enter({Command::AdsReception});
    Bar& floor = Floor();
    Post(Notifier(Command::Reception));
    Post(Notifier(Command::Reception));
    // The first caller has the table and the second waits, which leaves two of the three places
    // open for the advert.
    ASSERT_EQ(floor.waitRole.size(), 1u);

    Post(Notifier(Command::AdsReceptionRequest));
    ASSERT_TRUE(RunUntil([&] { return probe.CountOf(Command::AdsReception) == 1; }));
    const auto reports = server().Requests("/report/ad");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].body, R"({"type":1})");
    // min(3, 3 - 1) more.
    EXPECT_EQ(floor.waitRole.size(), 3u);

    // Now min(3, 3 - 3) is 0: the command still comes back over the bus, but nobody is added and
    // the toast shows instead.
    Post(Notifier(Command::AdsReceptionRequest));
    ASSERT_TRUE(RunUntil([&] { return probe.CountOf(Command::AdsReception) == 2; }));
    EXPECT_EQ(floor.waitRole.size(), 3u);
    EXPECT_EQ(Toast(), Language(Bar::QueueFullText));
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(CafeCustomerScenarioTest, WithoutUnlockedLooksOrFoodsNobodyComesAndNothingIsOrdered) {
    Enter({Command::OrderFoodRequest});
    Bar& floor = Floor();
    // This has to follow Enter, since a newly entered cafe already has looks unlocked, as the
    // other tests' customers show.
    CafeModel().customerIDs.clear();
    Post(Notifier(Command::Reception));
    EXPECT_FALSE(floor.seats[0].used);
    EXPECT_TRUE(floor.waitRole.empty());
    EXPECT_EQ(test().CountLog("Bar: no customer look unlocked yet; nobody comes"), 1u);

    CafeModel().foodIDs.clear();
    // With nobody seated the order is posted by hand. It ends in the model with a log line and
    // never becomes a request, and that line counts as neither warning nor error.
    Post(Notifier(Command::OrderFoodRequest, 7));
    test().Step(3);
    EXPECT_EQ(server().RequestCount("/restaurant/orderFood"), 0u);
    EXPECT_EQ(test().CountLog("Model: no food unlocked yet; no order for table 7"), 1u);
    EXPECT_EQ(ErrorsAndWarnings(), 0u);
}

TEST_F(CafeCustomerScenarioTest, APileFliesForHalfASecondAndAMealEndedDuringTheFlightKeepsItsCoin) {
    Enter({Command::OrderFoodFinish});
    Bar& floor = Floor();
    Bar::Seat& seat = floor.seats[0];
    // Two customers for the one table: the second sits down when the first has eaten.
    Post(Notifier(Command::Reception));
    // This customer waits in the queue until the seat is freed by the end of the first meal.
    Post(Notifier(Command::Reception));
    ASSERT_TRUE(StepThen(10.0, [&] { return probe.CountOf(Command::OrderFoodFinish) == 1; }));
    ASSERT_TRUE(TapOn(*seat.makeFood));
    test().StepSeconds(seat.makeTime + 0.3 + floor.mealTime);
    ASSERT_TRUE(seat.catCoins[0]->activeSelf());

    // The first pile's flight: still there at 0.5 s, gone and back in its place at 0.6 s.
    Post(Notifier(Command::FoodEarningFinish, 7));
    // The earning's finish was posted directly, without a tap or a server request, so the flight
    // starts at a known moment.
    test().StepSeconds(0.5);
    EXPECT_GT(seat.catCoin->transform().localScale().x, 0.0f);
    EXPECT_TRUE(seat.catCoins[0]->activeSelf());
    test().StepSeconds(0.15);
    EXPECT_EQ(seat.catCoin->transform().localScale().x, 0.0f);
    EXPECT_FALSE(seat.catCoins[0]->activeSelf());
    EXPECT_EQ(seat.catCoin->transform().localPosition(), seat.catCoinPos);

    // The second meal ends while its pile is flying for the first one's earning.
    ASSERT_TRUE(StepThen(10.0, [&] { return probe.CountOf(Command::OrderFoodFinish) == 2; }));
    ASSERT_TRUE(TapOn(*seat.makeFood));
    // This stops 0.1 s short of makeTime + mealTime (0.3 - 0.4). The flight posted next lasts
    // about half a second, so the meal ends early in it.
    test().StepSeconds(seat.makeTime + 0.3 + floor.mealTime - 0.4);
    ASSERT_FALSE(seat.catCoins[0]->activeSelf());
    Post(Notifier(Command::FoodEarningFinish, 7));
    test().StepSeconds(1.0);
    // The end of the flight must not clear the coin that was left meanwhile: the pile is back at
    // full size and shows one coin, for one meal.
    EXPECT_EQ(seat.catCoin->transform().localScale().x, 1.0f);
    EXPECT_TRUE(seat.catCoins[0]->activeSelf());
    EXPECT_FALSE(seat.catCoins[1]->activeSelf());
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(CafeCustomerScenarioTest, TheTouchSparkleKnowsItIsTheCafesWhileTheDressUpSceneIsStillActive) {
    Enter();
    auto* tools = zereziv::SmallTools::_instance.Get();
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->sceneType, zereziv::SmallTools::SceneType::Bar);
    // The type is only a value that was set; the scene of the particle object shows where the
    // sparkle really lives.
    EXPECT_EQ(tools->clickPtc->gameObject().scene().name(), "Bar");
}

TEST_F(CafeCustomerScenarioTest, TheTablesServeTheTutorialFromANewCafesStart) {
    Enter({Command::Init, Command::Unlock, Command::UpdateStar, Command::UpdateCatCoin});
    // Market groups follow the table: a new group at every change of type.
    std::vector<const zereziv::Facility*> groupFirsts;
    // The start value differs from the first row's type, so that row opens a group. Only
    // neighbouring rows are compared, so a type that came back later in the table would open
    // another group.
    std::int32_t lastType = -1;
    for (const auto& [id, row] : CafeModel().facilityDic) {
        if (row.type != lastType) {
            groupFirsts.push_back(&row);
            lastType = row.type;
        }
    }
    ASSERT_GE(groupFirsts.size(), 8u);
    const zereziv::Facility& first = *groupFirsts[7];
    EXPECT_EQ(first.tab, 3);
    ASSERT_TRUE(probe.Saw("UpdateStar 4"));
    ASSERT_TRUE(probe.Saw("UpdateCatCoin 500"));
    // The limits 4 and 500 are the star and coin values the probe has just been seen to hold, so
    // the facility can be bought straight away.
    EXPECT_LE(first.unlock, 4);
    EXPECT_LE(first.price, 500);
    // The closing comma keeps a longer id from matching: without it, a search for 80 would also
    // hit 801.
    EXPECT_EQ(server().JournalText().find("\"id\":" + std::to_string(first.id) + ","), std::string::npos)
        << "not owned yet";

    Post(Notifier(Command::UnlockRequest, "0," + std::to_string(first.id)));
    ASSERT_TRUE(RunUntil([&] { return probe.Saw("Unlock 0," + std::to_string(first.id)); }));
    // Searching from the back finds the latest value, after the purchase; from the front it would
    // find the one sent at the start.
    const auto star = std::find_if(probe.seen.rbegin(), probe.seen.rend(),
                                   [](const std::string& line) { return line.starts_with("UpdateStar "); });
    const auto coins = std::find_if(probe.seen.rbegin(), probe.seen.rend(),
                                    [](const std::string& line) { return line.starts_with("UpdateCatCoin "); });
    // Three steps from the first row give the fourth. It must be within reach of the stars and
    // coins left after the facility is paid for, and not be unlocked yet.
    const zereziv::Food& fourth = std::next(CafeModel().foodDic.begin(), 3)->second;
    EXPECT_LE(fourth.unlock, std::stoi(star->substr(11)));
    EXPECT_LE(fourth.price, std::stoi(coins->substr(14)));
    EXPECT_EQ(std::count(CafeModel().foodIDs.begin(), CafeModel().foodIDs.end(), fourth.id), 0);
}

TEST_F(CafeCustomerScenarioTest, EveryCustomerLookCanCome) {
    Enter();
    const zereziv::server::Config config;
    // The customer table is held against the server's default settings. A look that is neither
    // among the starting customers nor tied to a food could never be unlocked, so a new table row
    // needs an entry in one of the two lists.
    for (const auto& [id, look] : CafeModel().customerDic) {
        const bool atStart = std::count(config.cafeStartCustomers.begin(), config.cafeStartCustomers.end(), id) > 0;
        const bool withAFood = std::any_of(config.foodUnlocksCustomer.begin(), config.foodUnlocksCustomer.end(),
                                           [&](const auto& pair) { return pair.customer == id; });
        EXPECT_TRUE(atStart || withAFood) << look.picture;
    }
}

} // namespace
} // namespace cafetest
