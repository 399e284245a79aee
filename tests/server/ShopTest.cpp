/*
 * Plays shop requests against a ServerHarness and compares the replies, mostly as literal text.
 * Each test builds its own harness and logs in a new player, who starts with 1000 gold and 50
 * diamonds. The parameterised tests then prepare ownership or balances, send a request and check
 * its reply against a row of their table. Later logins show what was kept: owned suits, single
 * items and open slots. Preparation that goes through the shop itself has to come before the
 * balances are set.
 */
#include "ServerHarness.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zereziv::server::test {
namespace {

// The suit id goes out as quoted decimal text, though the reply to a purchase carries it as a
// number.
std::string BuyBody(int suit) {
    return fmt::format(R"({{"packageId":"{}"}})", suit);
}

// Gives the player single items through the free unlock request. A failed ASSERT leaves this
// helper but not the test that called it, so the message names the item.
void Own(ServerHarness& harness, const Session& session, const std::vector<int>& items) {
    for (int item : items) {
        ASSERT_EQ(harness.Code("/shop/unlockItemNon", fmt::format(R"({{"zerezivId":{}}})", item), session), 0)
            << item;
    }
}

// One purchase and its outcome. A row with a code other than 0 is compared by code alone, so the
// totals it lists for afterwards are fillers.
struct PriceCase {
    const char* name;
    int suit;
    bool subscriber;
    std::vector<int> ownedItems;
    // Totals before the purchase.
    int gold;
    int diamond;
    // 0 for a sale, 9 when gold is short, 10 when diamonds are short, 20 when the suit is not sold
    // to this player.
    int code;
    // A balance and not a price: suit 7 at 150 takes 1000 down to 850.
    int goldAfter;
    int diamondAfter;
};

class SuitPrices : public ::testing::TestWithParam<PriceCase> {};

// The suit must be both charged correctly and present at the next login, so a reply with the right
// totals is not enough to pass.
TEST_P(SuitPrices, ChargeWhatTheClientChecked) {
    ServerHarness harness;
    auto session = harness.Login();
    const auto& c = GetParam();
    // Owned pieces decide the wish discount, so they have to be in place before the purchase.
    Own(harness, session, c.ownedItems);
    harness.control().SetPlayer(session.pid, "subscribe", c.subscriber ? 1 : 0);
    harness.control().SetPlayer(session.pid, "gold", c.gold);
    harness.control().SetPlayer(session.pid, "diamond", c.diamond);
    auto reply = harness.Game("/shop/buy", BuyBody(c.suit), session);
    // A refusal consists of the code with no data, so there are no totals or suits left to check.
    if (c.code != 0) {
        EXPECT_EQ(reply.body, fmt::format(R"({{"code":{}}})", c.code));
        return;
    }
    EXPECT_EQ(reply.body, fmt::format(R"({{"code":0,"data":{{"packageId":{},"diamond":{},"gold":{}}}}})",
                                      c.suit, c.diamondAfter, c.goldAfter));
    // Suits arrive as one text joined by "#". Putting "#" at both ends and searching for "#6#"
    // finds suit 6 at any position without matching the 6 inside 16.
    auto suits = harness.LoginData(session)["suit"].get<std::string>();
    EXPECT_NE(("#" + suits + "#").find(fmt::format("#{}#", c.suit)), std::string::npos) << suits;
}

// Short balances sit one below the price: 149 against 150 gold, 98 against 99 diamonds. Three
// pieces of suit 10 take 30 % off 99, which is 69.3 and is charged as 69, leaving 31 of 100.
INSTANTIATE_TEST_SUITE_P(
    Table, SuitPrices,
    ::testing::Values(
        // Suit 7: price 200, reduced to 150, 100 for a subscriber.
        PriceCase{"reduced_price", 7, false, {}, 1000, 50, 0, 850, 50},
        PriceCase{"subscriber_price", 7, true, {}, 1000, 50, 0, 900, 50},
        PriceCase{"subscriber_free_suit", 6, true, {}, 1000, 50, 0, 1000, 50},
        PriceCase{"free_suit_without_subscription", 6, false, {}, 1000, 50, 0, 500, 50},
        PriceCase{"diamond_suit", 8, false, {}, 1000, 200, 0, 1000, 101},
        PriceCase{"diamonds_short", 8, false, {}, 1000, 98, 10, 0, 0},
        PriceCase{"gold_short", 7, false, {}, 149, 50, 9, 0, 0},
        // One of six pieces: 16 % off 75 gold is 62 in single precision, where exact arithmetic gives 63.
        PriceCase{"wish_discount_16_of_75", 9, false, {9001}, 1000, 50, 0, 938, 50},
        PriceCase{"wish_discount_30_of_99", 10, false, {9101, 9102, 9103}, 1000, 100, 0, 1000, 31},
        // The wish discount applies to a subscriber as well.
        PriceCase{"wish_discount_for_a_subscriber", 9, true, {9001}, 1000, 50, 0, 938, 50},
        PriceCase{"wish_suit_without_a_piece", 9, false, {}, 1000, 50, 20, 0, 0},
        // The rate-us reward is sent without a price check.
        PriceCase{"rate_us_suit", 12, false, {}, 0, 0, 0, 0, 0},
        PriceCase{"guild_suit_is_sold", 13, false, {}, 1000, 50, 0, 960, 50},
        PriceCase{"special_suit_is_not_sold", 14, false, {}, 1000, 50, 20, 0, 0},
        PriceCase{"unknown_suit", 99, false, {}, 1000, 50, 20, 0, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ShopTest, AnOwnedSuitIsNotSoldTwiceAndItsItemsLeaveTheSingleItems) {
    ServerHarness harness;
    auto session = harness.Login();
    Own(harness, session, {9001, 1001});
    // The items were unlocked as 9001, 1001 and come back with the smaller id first.
    EXPECT_EQ(harness.LoginData(session)["piece"], "1001#9001");
    EXPECT_EQ(harness.Game("/shop/suitDiscount", "{}", session).body,
              R"({"code":0,"data":{"shop":[{"suit":9,"discount":16,"pieceCount":1}]}})");
    ASSERT_EQ(harness.Code("/shop/buy", BuyBody(9), session), 0);
    // The second purchase gets 21, the code for something owned already, and not a price error.
    EXPECT_EQ(harness.Code("/shop/buy", BuyBody(9), session), 21);
    auto data = harness.LoginData(session);
    // 9001 belongs to suit 9 and is now covered by it, while 1001 is unrelated and stays.
    EXPECT_EQ(data["piece"], "1001");
    EXPECT_EQ(data["suit"], "9");
    EXPECT_EQ(harness.Game("/shop/suitDiscount", "{}", session).body, R"({"code":0,"data":{"shop":[]}})");
    // An item of an owned suit is owned already.
    EXPECT_EQ(harness.Code("/shop/unlockItemNon", R"({"zerezivId":9002})", session), 0);
    EXPECT_EQ(harness.LoginData(session)["piece"], "1001");
}

struct UnlockItemCase {
    const char* name;
    int item;
    std::string reply;
};

class UnlockItem : public ::testing::TestWithParam<UnlockItemCase> {};

// The same request goes out twice and must get the same reply, so repeating an unlock is no error,
// unlike buying a suit again.
TEST_P(UnlockItem, IsFreeAndIdempotent) {
    ServerHarness harness;
    auto session = harness.Login();
    auto body = fmt::format(R"({{"zerezivId":{}}})", GetParam().item);
    EXPECT_EQ(harness.Game("/shop/unlockItemNon", body, session).body, GetParam().reply);
    EXPECT_EQ(harness.Game("/shop/unlockItemNon", body, session).body, GetParam().reply);
}

// The unlocked item leaves the starting 1000 gold and 50 diamonds untouched, which shows that it
// is free. The other three ids get 20.
INSTANTIATE_TEST_SUITE_P(
    Items, UnlockItem,
    ::testing::Values(UnlockItemCase{"locked_item", 1001,
                                     R"({"code":0,"data":{"id":1001,"gold":1000,"diamond":50}})"},
                      UnlockItemCase{"free_item", 1006, R"({"code":20})"},
                      UnlockItemCase{"cat_skin", 1007, R"({"code":20})"},
                      UnlockItemCase{"unknown_item", 4242, R"({"code":20})"}),
    [](const auto& param) { return std::string(param.param.name); });

// One request for a slot. The balances are those held just before it, after the earlier slots were
// opened.
struct SlotCase {
    const char* name;
    // 0 is an outfit slot and 1 a room slot; 2 stands for a kind the server does not know.
    int type;
    // Slots opened before, in order.
    std::vector<int> opened;
    int id;
    int gold;
    int diamond;
    std::string reply;
};

class UnlockSlot : public ::testing::TestWithParam<SlotCase> {};

TEST_P(UnlockSlot, OpensOnlyTheNextSlotAtItsPrice) {
    ServerHarness harness;
    auto session = harness.Login();
    const auto& c = GetParam();
    // These are paid from the starting balance: outfit slot 2 takes 500 of the 1000 gold, slot 3
    // takes nothing.
    for (int id : c.opened) {
        ASSERT_EQ(
            harness.Code("/shop/unlockGird", fmt::format(R"({{"type":{},"id":{}}})", c.type, id), session),
            0);
    }
    // Set after the loop, so that the cost of earlier slots does not shift the totals. The row
    // with 7 gold and 8 diamonds could not have paid for slot 2.
    harness.control().SetPlayer(session.pid, "gold", c.gold);
    harness.control().SetPlayer(session.pid, "diamond", c.diamond);
    EXPECT_EQ(
        harness.Game("/shop/unlockGird", fmt::format(R"({{"type":{},"id":{}}})", c.type, c.id), session).body,
        c.reply);
}

// Outfit slots: 2 costs 500 gold, 3 a video. Room slots: 2 costs 20 diamonds, 3 a video.
INSTANTIATE_TEST_SUITE_P(
    Slots, UnlockSlot,
    ::testing::Values(SlotCase{"outfit_slot_for_gold",
                               0,
                               {},
                               2,
                               1000,
                               50,
                               R"({"code":0,"data":{"type":0,"id":2,"gold":500,"diamond":50}})"},
                      SlotCase{"outfit_slot_short_of_gold", 0, {}, 2, 499, 50, R"({"code":9})"},
                      SlotCase{"outfit_slot_after_video",
                               0,
                               {2},
                               3,
                               7,
                               8,
                               R"({"code":0,"data":{"type":0,"id":3,"gold":7,"diamond":8}})"},
                      SlotCase{"room_slot_for_diamonds",
                               1,
                               {},
                               2,
                               1000,
                               50,
                               R"({"code":0,"data":{"type":1,"id":2,"gold":1000,"diamond":30}})"},
                      SlotCase{"room_slot_short_of_diamonds", 1, {}, 2, 1000, 19, R"({"code":10})"},
                      SlotCase{"not_the_next_slot", 0, {}, 3, 1000, 50, R"({"code":22})"},
                      SlotCase{"slot_open_already", 0, {}, 1, 1000, 50, R"({"code":22})"},
                      SlotCase{"beyond_the_table", 0, {2, 3}, 4, 1000, 50, R"({"code":20})"},
                      SlotCase{"unknown_kind", 2, {}, 2, 1000, 50, R"({"code":20})"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SlotTest, UnlockedSlotsReachTheLoginInOrder) {
    ServerHarness harness;
    auto session = harness.Login();
    // Costs 20 of the 50 diamonds a new player has, so no balance needs setting.
    ASSERT_EQ(harness.Code("/shop/unlockGird", R"({"type":1,"id":2})", session), 0);
    auto data = harness.LoginData(session);
    // Slot 1 is open from the start in both lists. dump() sorts the keys, which puts data before
    // id whatever order the server sent.
    EXPECT_EQ(data["role"].dump(), R"([{"data":null,"id":1}])");
    EXPECT_EQ(data["room"].dump(), R"([{"data":null,"id":1},{"data":null,"id":2}])");
}

} // namespace
} // namespace zereziv::server::test
