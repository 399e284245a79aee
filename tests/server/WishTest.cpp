/*
 * Tests the two daily draws, the wish and the prize wheel. Both give one free draw a day and five
 * more after videos, with a wait between them. ForceNext fixes the outcome of the next draw, so it
 * has to be called before the request it is meant for. The harness clock is moved to pass the
 * waits and to start a new day, and refusals tell a wait (22) from a used-up limit (23).
 */
#include "ServerHarness.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

namespace zereziv::server::test {
namespace {

using Kind = ForcedOutcomes::Kind;

TEST(WishTest, ANewPlayerWishesForTheFirstWishOnlySuit) {
    ServerHarness harness;
    auto session = harness.Login();
    std::string pieces;
    // Builds the expected list in id order, with a comma before each piece but the first.
    for (int item = 9001; item <= 9006; ++item) {
        pieces += fmt::format(R"({}{{"id":{},"isLock":true}})", pieces.empty() ? "" : ",", item);
    }
    EXPECT_EQ(
        harness.Game("/player/wishInfo", "{}", session).body,
        R"({"code":0,"data":{"free":true,"suit":9,"count":6,"interval":0,"adLimit":5,"lookCount":0,"pieces":[)" +
            pieces + "]}}");
}

TEST(WishTest, OneFreeWishAndFiveAfterVideosWaitTenMinutesEachAndWinTheSuit) {
    ServerHarness harness;
    auto session = harness.Login();
    // Outcome 1 is gold: the reply's 1200 is the new total, 200 above the start.
    harness.control().ForceNext(Kind::Wish, 1);
    EXPECT_EQ(
        harness.Game("/player/wish", "{}", session).body,
        R"({"code":0,"data":{"type":1,"param":1200,"free":false,"interval":600,"adLimit":5,"lookCount":0}})");
    EXPECT_EQ(harness.Code("/player/wish", "{}", session), 22);
    // The client's countdown lags: two seconds early is accepted.
    harness.clock().Advance(597);
    // After 597 of the 600 seconds three are left, one too many; the next second brings it to 598,
    // which is accepted.
    EXPECT_EQ(harness.Code("/player/wish", "{}", session), 22);
    harness.clock().Advance(1);
    std::set<int> won;
    for (int draw = 1; draw <= 5; ++draw) {
        // Outcome 3 is a piece of the suit, whose id is returned as param.
        harness.control().ForceNext(Kind::Wish, 3);
        auto data = harness.Data("/player/wish", "{}", session);
        EXPECT_EQ(data["type"], 3);
        EXPECT_EQ(data["lookCount"], draw);
        won.insert(data["param"].get<int>());
        harness.clock().Advance(600);
        session = harness.Login(session.pid);
    }
    // Five different ids from five draws show that a piece already won is not drawn again.
    EXPECT_EQ(won.size(), 5u);
    // The loop ended with a full wait, so this refusal is due to the limit of five.
    EXPECT_EQ(harness.Code("/player/wish", "{}", session), 23);
    auto info = harness.Data("/player/wishInfo", "{}", session);
    // count is the number of pieces still locked: six less the five won.
    EXPECT_EQ(info["count"], 1);
    EXPECT_EQ(info["lookCount"], 5);
    // The next day's free wish wins the last piece and with it the suit.
    harness.clock().Advance(86400);
    session = harness.Login(session.pid);
    harness.control().ForceNext(Kind::Wish, 3);
    EXPECT_EQ(harness.Data("/player/wish", "{}", session)["type"], 3);
    auto data = harness.LoginData(session);
    // The sixth piece turns the set into suit 9 and empties the single items. Suit 10 is then the
    // next to wish for, which is why wish stays true.
    EXPECT_EQ(data["suit"], "9");
    EXPECT_EQ(data["piece"], "");
    EXPECT_EQ(data["wish"], true);
    EXPECT_EQ(harness.Data("/player/wishInfo", "{}", session)["suit"], 10);
}

TEST(WishTest, WithEveryWishSuitOwnedThereIsNoWish) {
    ServerHarness harness;
    auto session = harness.Login();
    harness.control().SetPlayer(session.pid, "diamond", 1000);
    // One piece is unlocked first because a wish suit is not sold to a player who has none of its
    // pieces. The diamonds set above pay for suit 10.
    for (auto [item, suit] : {std::pair{9001, 9}, std::pair{9101, 10}}) {
        ASSERT_EQ(harness.Code("/shop/unlockItemNon", fmt::format(R"({{"zerezivId":{}}})", item), session),
                  0);
        ASSERT_EQ(harness.Code("/shop/buy", fmt::format(R"({{"packageId":"{}"}})", suit), session), 0);
    }
    EXPECT_EQ(
        harness.Game("/player/wishInfo", "{}", session).body,
        R"({"code":0,"data":{"free":true,"suit":0,"count":0,"interval":0,"adLimit":5,"lookCount":0,"pieces":[]}})");
    EXPECT_EQ(harness.LoginData(session)["wish"], false);
    // A free draw is still shown, but with no suit left the wish gets 20 and not the code for
    // waiting.
    EXPECT_EQ(harness.Code("/player/wish", "{}", session), 20);
}

TEST(WheelTest, ShowsTheEightPrizesWithFixedIcons) {
    ServerHarness harness;
    auto session = harness.Login();
    // The icon texts are compared exactly, including their mixed capitals: "Gold" and "Diamond",
    // but "ticket" and "gift".
    EXPECT_EQ(
        harness.Game("/player/prizeWheels", "{}", session).body,
        R"({"code":0,"data":{"free":true,"adLimit":5,"lookCount":0,"interval":0,"prizes":[)"
        R"({"id":0,"icon":"Gold","count":100},{"id":1,"icon":"Diamond","count":5},{"id":2,"icon":"ticket","count":2},)"
        R"({"id":3,"icon":"Gold","count":300},{"id":4,"icon":"gift","count":1},{"id":5,"icon":"Diamond","count":10},)"
        R"({"id":6,"icon":"Gold","count":500},{"id":7,"icon":"ticket","count":5}]}})");
}

TEST(WheelTest, AFreeSpinThenFiveAfterVideosFiveMinutesApart) {
    ServerHarness harness;
    auto session = harness.Login();
    harness.control().ForceNext(Kind::WheelSlot, 0);
    EXPECT_EQ(
        harness.Game("/player/drawWheels", "{}", session).body,
        R"({"code":0,"data":{"type":1,"id":0,"param":1100,"icon":"Gold","free":false,"adLimit":5,"lookCount":0,)"
        R"("interval":300,"itemId":1}})");
    EXPECT_EQ(harness.Code("/player/drawWheels", "{}", session), 22);
    for (int spin = 1; spin <= 5; ++spin) {
        // Two seconds short of the 300, the same allowance as for the wish.
        harness.clock().Advance(298);
        harness.control().ForceNext(Kind::WheelSlot, 1);
        auto data = harness.Data("/player/drawWheels", "{}", session);
        EXPECT_EQ(data["lookCount"], spin);
        // Slot 1 pays 5 diamonds and param is the new total, so the fifth spin reaches 75.
        EXPECT_EQ(data["param"], 50 + 5 * spin);
    }
    // Waits the full time, so that the refusal can come from the limit alone.
    harness.clock().Advance(300);
    EXPECT_EQ(harness.Code("/player/drawWheels", "{}", session), 23);
}

TEST(WheelTest, TheFreeSpinOfANewDayIgnoresTheWait) {
    ServerHarness harness;
    // 23:58, two minutes before the day ends.
    harness.clock().Advance(13 * 3600 + 58 * 60);
    auto session = harness.Login();
    ASSERT_EQ(harness.Code("/player/drawWheels", "{}", session), 0);
    // It is now 00:01 and 180 of the 300 seconds have passed. The spin is accepted because it is
    // the new day's free one; the spin after it has to wait again.
    harness.clock().Advance(180);
    EXPECT_EQ(harness.Data("/player/prizeWheels", "{}", session)["free"], true);
    EXPECT_EQ(harness.Code("/player/drawWheels", "{}", session), 0);
    EXPECT_EQ(harness.Code("/player/drawWheels", "{}", session), 22);
}

TEST(WheelTest, AnItemPrizeOwnedAlreadyGivesGold) {
    ServerHarness harness;
    auto session = harness.Login();
    // Slot 4 holds item 1004. The first time param is the item's id and type is 3. The second time
    // type is 1 and param is the gold total, 1000 + 200, while id, icon and itemId still describe
    // the slot.
    harness.control().ForceNext(Kind::WheelSlot, 4);
    EXPECT_EQ(
        harness.Game("/player/drawWheels", "{}", session).body,
        R"({"code":0,"data":{"type":3,"id":4,"param":1004,"icon":"gift","free":false,"adLimit":5,"lookCount":0,)"
        R"("interval":300,"itemId":3}})");
    harness.clock().Advance(300);
    harness.control().ForceNext(Kind::WheelSlot, 4);
    EXPECT_EQ(
        harness.Game("/player/drawWheels", "{}", session).body,
        R"({"code":0,"data":{"type":1,"id":4,"param":1200,"icon":"gift","free":false,"adLimit":5,"lookCount":1,)"
        R"("interval":300,"itemId":3}})");
    // The item is listed once despite two wins.
    EXPECT_EQ(harness.LoginData(session)["piece"], "1004");
}

TEST(WheelTest, SpinsWithoutAForcedSlotFollowTheSeed) {
    std::vector<int> slots[2];
    // Two separate servers with the same seed, so nothing but the seed can make the results agree.
    for (auto& run : slots) {
        ServerHarness harness;
        harness.control().Seed(99);
        auto session = harness.Login();
        // Six is all a day allows: the free spin and five after videos.
        for (int spin = 0; spin < 6; ++spin) {
            run.push_back(harness.Data("/player/drawWheels", "{}", session)["id"].get<int>());
            harness.clock().Advance(300);
        }
    }
    EXPECT_EQ(slots[0], slots[1]);
    // The slots are numbered 0 to 7, as on the wheel the client shows.
    for (int slot : slots[0]) {
        EXPECT_GE(slot, 0);
        EXPECT_LE(slot, 7);
    }
}

} // namespace
} // namespace zereziv::server::test
