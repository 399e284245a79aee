/*
 * Plays the cafe part of the game through the server's HTTP interface: buying and using
 * facilities, serving meals, collecting idle income and taking exchange offers. Each test starts
 * its own ServerHarness and logs in, then sends requests with that session; the harness also lets
 * a test set a player's stored values and move the clock instead of waiting. Replies from Game are
 * compared as exact text, so field order counts there, while values from Data are dumped with
 * their keys sorted. Amounts carry over from step to step, so changing one request shifts the
 * numbers expected after it.
 */
#include "ServerHarness.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace zereziv::server::test {
namespace {

std::string Unlock(int type, int id) {
    // Doubled braces are fmt's way to write literal ones: Unlock(0, 131) gives
    // {"type":0,"id":131}. Type 0 buys a facility and type 1 a food.
    return fmt::format(R"({{"type":{},"id":{}}})", type, id);
}

TEST(CafeTest, ANewCafeHasTheConfiguredStart) {
    ServerHarness harness;
    auto session = harness.Login();
    EXPECT_EQ(
        harness.Game("/restaurant/info", "{}", session).body,
        R"({"code":0,"data":{"diamond":50,"money":500,"star":4,"income":0,"food":[1,2],"consumer":[1,2],)"
        R"("ornament":[{"type":17,"id":101,"status":2},{"type":4,"id":201,"status":2},{"type":15,"id":301,"status":2},)"
        R"({"type":7,"id":701,"status":2}],"tableEarning":[{"tableType":7,"foods":0}],"guide":0}})");
    EXPECT_EQ(harness.Game("/restaurant/guide", "{}", session).body, R"({"code":0})");
    // The guide request itself returns no data, so its effect is read back here: guide has gone
    // from 0 to 1.
    EXPECT_EQ(harness.Data("/restaurant/info", "{}", session)["guide"], 1);
}

// The tutorial buys the first facility of the eighth market group (131), puts it in use, then buys the
// fourth food (4), whose stars come from that facility.
TEST(CafeTest, TheStartAffordsTheTutorialsPurchases) {
    ServerHarness harness;
    auto session = harness.Login();
    ASSERT_EQ(harness.Code("/restaurant/info", "{}", session), 0);
    // Refused with 13 for lack of stars, not coins: the 500 coins of a new cafe cover the price of
    // 150 seen below.
    EXPECT_EQ(harness.Game("/restaurant/unlock", Unlock(1, 4), session).body, R"({"code":13})");
    // Costs 100 coins and lifts the stars from 4 to 6. The stars come with the purchase, before
    // the facility is put in use.
    EXPECT_EQ(harness.Game("/restaurant/unlock", Unlock(0, 131), session).body,
              R"({"code":0,"data":{"money":400,"star":6,"type":0,"id":131,"consumer":0}})");
    EXPECT_EQ(harness.Game("/restaurant/use", R"({"id":131})", session).body,
              R"({"code":0,"data":{"id":131}})");
    // 400 - 150 = 250 coins. A food adds no stars, but this one brings consumer 3; a reply with
    // consumer 0 means that no new one came.
    EXPECT_EQ(harness.Game("/restaurant/unlock", Unlock(1, 4), session).body,
              R"({"code":0,"data":{"money":250,"star":6,"type":1,"id":4,"consumer":3}})");
    auto data = harness.Data("/restaurant/info", "{}", session);
    EXPECT_EQ(data["food"].dump(), "[1,2,4]");
    EXPECT_EQ(data["consumer"].dump(), "[1,2,3]");
}

struct UnlockCase {
    const char* name;
    // Coins the player holds before the purchase, chosen per case so that the intended check
    // decides the reply.
    int money;
    std::string body;
    std::string reply;
};

class CafeUnlock : public ::testing::TestWithParam<UnlockCase> {};

// A new cafe has 4 stars.
TEST_P(CafeUnlock, NeedsTheStarsAndTheCoins) {
    ServerHarness harness;
    auto session = harness.Login();
    // Writes the coins straight into the stored player; the stars stay at their starting value.
    harness.control().SetPlayer(session.pid, "cafe_money", GetParam().money);
    EXPECT_EQ(harness.Game("/restaurant/unlock", GetParam().body, session).body, GetParam().reply);
}

// Facility 302 costs 200, so 199 coins are one short and give 12, while 5000 coins with too few
// stars give 13. An owned item gives 21, an unknown id 20 and an unknown type 1. These refusals
// carry a code and no data.
INSTANTIATE_TEST_SUITE_P(
    Cases, CafeUnlock,
    ::testing::Values(
        UnlockCase{"facility", 500, Unlock(0, 111),
                   R"({"code":0,"data":{"money":400,"star":5,"type":0,"id":111,"consumer":0}})"},
        UnlockCase{"facility_at_its_star_level", 500, Unlock(0, 302),
                   R"({"code":0,"data":{"money":300,"star":5,"type":0,"id":302,"consumer":0}})"},
        UnlockCase{"facility_short_of_coins", 199, Unlock(0, 302), R"({"code":12})"},
        UnlockCase{"facility_short_of_stars", 5000, Unlock(0, 132), R"({"code":13})"},
        UnlockCase{"facility_owned", 500, Unlock(0, 101), R"({"code":21})"},
        UnlockCase{"facility_unknown", 500, Unlock(0, 999), R"({"code":20})"},
        UnlockCase{"food", 500, Unlock(1, 3),
                   R"({"code":0,"data":{"money":400,"star":4,"type":1,"id":3,"consumer":0}})"},
        UnlockCase{"food_short_of_stars", 5000, Unlock(1, 5), R"({"code":13})"},
        UnlockCase{"food_owned", 500, Unlock(1, 1), R"({"code":21})"},
        UnlockCase{"food_unknown", 500, Unlock(1, 77), R"({"code":20})"},
        UnlockCase{"kind_unknown", 500, Unlock(2, 1), R"({"code":1})"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CafeTest, OneFacilityOfATypeIsInUse) {
    ServerHarness harness;
    auto session = harness.Login();
    harness.control().SetPlayer(session.pid, "cafe_money", 5000);
    // A facility that exists but is not owned yet cannot be put in use.
    EXPECT_EQ(harness.Code("/restaurant/use", R"({"id":702})", session), 20);
    ASSERT_EQ(harness.Code("/restaurant/unlock", Unlock(0, 111), session), 0);
    ASSERT_EQ(harness.Code("/restaurant/unlock", Unlock(0, 702), session), 0);
    EXPECT_EQ(harness.Game("/restaurant/use", R"({"id":702})", session).body,
              R"({"code":0,"data":{"id":702}})");
    auto ornament = harness.Data("/restaurant/info", "{}", session)["ornament"];
    // Status 2 is in use and 1 is owned but idle. Using 702 moved 701, of the same type 7, back to
    // 1 and left the other types alone. Facility 111 shows that a purchase does not put itself in
    // use, even when its type has no other facility.
    EXPECT_EQ(ornament.dump(), R"([{"id":101,"status":2,"type":17},{"id":201,"status":2,"type":4},)"
                               R"({"id":301,"status":2,"type":15},{"id":701,"status":1,"type":7},)"
                               R"({"id":111,"status":1,"type":1},{"id":702,"status":2,"type":7}])");
    // Using the facility already in use succeeds again with the same reply.
    EXPECT_EQ(harness.Game("/restaurant/use", R"({"id":702})", session).body,
              R"({"code":0,"data":{"id":702}})");
}

TEST(CafeTest, MealsPayOnceMadeAndEatenOnTablesInUse) {
    ServerHarness harness;
    auto session = harness.Login();
    // The cafe starts with facility 701 of type 7 in use, so tables of type 7 take orders; types 8
    // and 13 have nothing in use and are refused.
    EXPECT_EQ(harness.Code("/restaurant/orderFood", R"({"tableType":8,"foodId":1})", session), 20);
    EXPECT_EQ(harness.Code("/restaurant/orderFood", R"({"tableType":13,"foodId":1})", session), 20);
    EXPECT_EQ(harness.Game("/restaurant/orderFood", R"({"tableType":7,"foodId":1})", session).body,
              R"({"code":0,"data":{"tableType":7,"foodId":1}})");
    // A food not unlocked is replaced by the first unlocked one.
    EXPECT_EQ(harness.Game("/restaurant/orderFood", R"({"tableType":7,"foodId":5})", session).body,
              R"({"code":0,"data":{"tableType":7,"foodId":1}})");
    EXPECT_EQ(harness.Data("/restaurant/info", "{}", session)["tableEarning"].dump(),
              R"([{"foods":2,"tableType":7}])");
    // Food 1 takes 5 s to make, "mealTime" is 10 s, and two seconds early are accepted.
    harness.clock().Advance(12);
    // The earliest payment is at 5 + 10 - 2 = 13 seconds. At 12 the request still succeeds but
    // adds nothing, and the meals stay on the table.
    EXPECT_EQ(harness.Game("/restaurant/foodEarning", R"({"tableType":7})", session).body,
              R"({"code":0,"data":{"tableType":7,"money":500,"addMoney":0}})");
    harness.clock().Advance(1);
    // Both meals pay 10 at the same moment, 20 together, so orders given at the same time run side
    // by side and not one after the other.
    EXPECT_EQ(harness.Game("/restaurant/foodEarning", R"({"tableType":7})", session).body,
              R"({"code":0,"data":{"tableType":7,"money":520,"addMoney":20}})");
    EXPECT_EQ(harness.Game("/restaurant/foodEarning", R"({"tableType":7})", session).body,
              R"({"code":0,"data":{"tableType":7,"money":520,"addMoney":0}})");
    // An unknown table is no error here, unlike in orderFood: the reply has code 0 and adds
    // nothing.
    EXPECT_EQ(harness.Game("/restaurant/foodEarning", R"({"tableType":99})", session).body,
              R"({"code":0,"data":{"tableType":99,"money":520,"addMoney":0}})");
}

TEST(CafeTest, TwoTapsOnACoinPilePayOnce) {
    ServerHarness harness;
    auto session = harness.Login();
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(harness.Code("/restaurant/orderFood", R"({"tableType":7,"foodId":2})", session), 0);
    }
    // Well past the time the meals need, so that nothing but the two competing requests can affect
    // the payment.
    harness.clock().Advance(60);
    std::atomic<int> earned{0};
    std::vector<std::thread> taps;
    for (int i = 0; i < 2; ++i) {
        taps.emplace_back([&] {
            // Which tap gets the coins is left open, so the test adds up both replies. Three meals
            // at 12 make 36; paying twice would give 72.
            earned +=
                harness.Data("/restaurant/foodEarning", R"({"tableType":7})", session)["addMoney"].get<int>();
        });
    }
    for (auto& tap : taps) {
        tap.join();
    }
    EXPECT_EQ(earned, 36);
    // Reads the stored balance as well, since correct replies alone would not show that 36 was
    // added just once: 500 + 36 = 536.
    EXPECT_EQ(harness.Data("/restaurant/info", "{}", session)["money"], 536);
}

TEST(CafeTest, IdleIncomeGrowsByTheHourUpToItsCap) {
    ServerHarness harness;
    auto session = harness.Login();
    ASSERT_EQ(harness.Code("/restaurant/info", "{}", session), 0);
    // Half an hour yields 30, so the rate is 60 an hour and the cap of 500 is reached after 8
    // hours 20 minutes.
    harness.clock().Advance(1800);
    EXPECT_EQ(harness.Game("/restaurant/income", "{}", session).body,
              R"({"code":0,"data":{"money":30,"max":500}})");
    EXPECT_EQ(harness.Game("/restaurant/getIncome", R"({"type":0})", session).body,
              R"({"code":0,"data":{"money":530}})");
    // Collecting empties the pile, so the next income is counted from this moment.
    EXPECT_EQ(harness.Game("/restaurant/income", "{}", session).body,
              R"({"code":0,"data":{"money":0,"max":500}})");
    // 20 hours would earn 1200, which the cap cuts to 500. The video then doubles it: 530 + 2 *
    // 500 = 1530.
    harness.clock().Advance(20 * 3600);
    session = harness.Login(session.pid);
    EXPECT_EQ(harness.Game("/restaurant/income", "{}", session).body,
              R"({"code":0,"data":{"money":500,"max":500}})");
    // After a video the income counts "hangUpIncome" times.
    EXPECT_EQ(harness.Game("/restaurant/getIncome", R"({"type":1})", session).body,
              R"({"code":0,"data":{"money":1530}})");
    // Type 0 collects plainly and type 1 after a video; other values get code 1, and the balance
    // below is unchanged.
    EXPECT_EQ(harness.Code("/restaurant/getIncome", R"({"type":2})", session), 1);
    EXPECT_EQ(harness.Game("/restaurant/food", R"({"foodId":1,"makeTime":0,"endTime":0})", session).body,
              R"({"code":0,"data":{"money":1530}})");
}

TEST(CafeTest, OffersGoFromFreeToVideoToDiamondsAndComeBackTheNextDay) {
    ServerHarness harness;
    auto session = harness.Login();
    const std::string free = R"({"code":0,"data":{"type":0,"diamond":0,"money":200}})";
    const std::string video = R"({"code":0,"data":{"type":1,"diamond":0,"money":200}})";
    // Has the same type 0 as the free offer; the two differ by the diamond price, so type alone
    // does not tell them apart.
    const std::string diamonds = R"({"code":0,"data":{"type":0,"diamond":10,"money":500}})";
    EXPECT_EQ(harness.Game("/restaurant/exchangeList", "{}", session).body, free);
    // Asking twice shows that listing an offer does not use it up; the exchange does.
    EXPECT_EQ(harness.Game("/restaurant/exchangeList", "{}", session).body, free);
    EXPECT_EQ(harness.Game("/restaurant/exchange", "{}", session).body,
              R"({"code":0,"data":{"diamond":50,"money":700}})");
    // Three video offers follow the free one, each adding 200 coins: 700 becomes 1300.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(harness.Game("/restaurant/exchangeList", "{}", session).body, video) << i;
        ASSERT_EQ(harness.Code("/restaurant/exchange", "{}", session), 0);
    }
    EXPECT_EQ(harness.Game("/restaurant/exchangeList", "{}", session).body, diamonds);
    // Takes 10 of the 50 diamonds and adds 500 coins to the 1300.
    EXPECT_EQ(harness.Game("/restaurant/exchange", "{}", session).body,
              R"({"code":0,"data":{"diamond":40,"money":1800}})");
    // One diamond short of the price of 10, which gives code 10.
    harness.control().SetPlayer(session.pid, "diamond", 9);
    EXPECT_EQ(harness.Game("/restaurant/exchange", "{}", session).body, R"({"code":10})");
    // A full day's seconds reach the next game day whatever the time of day, and the offers start
    // again from the free one.
    harness.clock().Advance(86400);
    session = harness.Login(session.pid);
    EXPECT_EQ(harness.Game("/restaurant/exchangeList", "{}", session).body, free);
}

} // namespace
} // namespace zereziv::server::test
