/*
 * Runs purchases against a server harness: an order is created for an offer, then a notify with a
 * transaction id turns that order into diamonds, tickets or other goods. The tests check that an
 * order pays out once, for its own player and offer, and that a repeated transaction adds nothing.
 * CreateOrder has to come before NotifyBody, which needs the order id it returns. Subscriptions
 * and the checks on creating an order have tables of their own.
 */
#include "ServerHarness.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

namespace zereziv::server::test {
namespace {

constexpr std::int64_t kFirstOrder = 9007199254740993;

// Creates an order and returns its id. If the reply has none, it records a failure and returns 0,
// so the calling test goes on with an id that notify refuses.
std::int64_t CreateOrder(ServerHarness& harness, const Session& session, int offer, int type = 1) {
    auto reply =
        harness.Game("/recharge/create", fmt::format(R"({{"id":{},"type":{}}})", offer, type), session);
    // Read from the text: a double would lose the last digit.
    auto at = reply.body.find("\"orderId\":");
    EXPECT_NE(at, std::string::npos) << reply.body;
    // The key with its quotes and colon is 10 characters long, so the number starts at + 10; stoll
    // stops at the comma after it.
    return at == std::string::npos ? 0 : std::stoll(reply.body.substr(at + 10));
}

// The transaction id goes in without escaping, so it must not hold quotes or backslashes.
std::string NotifyBody(const std::string& transact, std::int64_t order, int offer) {
    return fmt::format(R"({{"transactId":"{}","orderId":{},"id":{}}})", transact, order, offer);
}

// 2^53 is 9007199254740992, and one more is the first whole number a double cannot hold. Comparing
// text instead of parsed numbers shows that no digit was rounded on the way. The second order
// takes the next number.
TEST(PurchaseTest, OrderIdsAreAbove2To53AndExactInTheText) {
    ServerHarness harness;
    auto session = harness.Login();
    EXPECT_EQ(harness.Game("/recharge/create", R"({"id":2,"type":1})", session).body,
              R"({"code":0,"data":{"orderId":9007199254740993,"id":2}})");
    EXPECT_EQ(harness.Game("/recharge/create", R"({"id":3,"type":0})", session).body,
              R"({"code":0,"data":{"orderId":9007199254740994,"id":3}})");
}

// Which order the tested notify names, and in what state that order is.
enum class Order { Own, Zero, Foreign, Used, OtherOffer };

struct NotifyCase {
    const char* name;
    Order order;
    std::string reply;
};

class NotifyOrder : public ::testing::TestWithParam<NotifyCase> {};

// Offer 2 is a pack of 60 diamonds and 5 tickets; a new player has 50 diamonds and 10 tickets.
TEST_P(NotifyOrder, CreditsOnlyAnOpenOrderOfThePlayer) {
    ServerHarness harness;
    auto session = harness.Login();
    auto other = harness.Login();
    // Both orders are created for every row, so a refusal can't come from the order not existing,
    // except in the zero row.
    std::int64_t own = CreateOrder(harness, session, 2);
    std::int64_t foreign = CreateOrder(harness, other, 2);
    std::int64_t order = 0;
    int offer = 2;
    switch (GetParam().order) {
    case Order::Own:
        order = own;
        break;
    case Order::Zero:
        break;
    case Order::Foreign:
        order = foreign;
        break;
    case Order::Used:
        // Uses the order up under GPA.1. The tested call below sends GPA.2, so it is a new
        // transaction on a spent order and not a replay.
        ASSERT_EQ(harness.Code("/recharge/notify", NotifyBody("GPA.1", own, 2), session), 0);
        order = own;
        break;
    case Order::OtherOffer:
        // The order is open and the player's own, but it was created for offer 2 while the notify
        // names offer 3.
        order = own;
        offer = 3;
        break;
    }
    EXPECT_EQ(harness.Game("/recharge/notify", NotifyBody("GPA.2", order, offer), session).body,
              GetParam().reply);
}

// The pack brings 50 + 60 = 110 diamonds and 10 + 5 = 15 tickets. As this is the player's first
// purchase, the reply also has recharge 1 and suit 4.
INSTANTIATE_TEST_SUITE_P(
    Orders, NotifyOrder,
    ::testing::Values(
        NotifyCase{"own_open_order", Order::Own,
                   R"({"code":0,"data":{"id":2,"diamond":110,"ticket":15,"recharge":1,"suitId":4}})"},
        NotifyCase{"order_zero", Order::Zero, R"({"code":40})"},
        NotifyCase{"order_of_another_player", Order::Foreign, R"({"code":40})"},
        NotifyCase{"order_used_with_a_new_transaction", Order::Used, R"({"code":40})"},
        NotifyCase{"order_of_another_offer", Order::OtherOffer, R"({"code":40})"}),
    [](const auto& param) { return std::string(param.param.name); });

// Sends GPA.1 twice for one player: the totals stay at 110 and 15, and recharge and suitId turn to
// 0 because the reward was already given.
TEST(PurchaseTest, ATransactionIsCreditedOnceAndReplayedWithCurrentTotals) {
    ServerHarness harness;
    auto session = harness.Login();
    auto other = harness.Login();
    auto first = CreateOrder(harness, session, 2);
    EXPECT_EQ(harness.Game("/recharge/notify", NotifyBody("GPA.1", first, 2), session).body,
              R"({"code":0,"data":{"id":2,"diamond":110,"ticket":15,"recharge":1,"suitId":4}})");
    // The re-sent purchase after a lost reply.
    EXPECT_EQ(harness.Game("/recharge/notify", NotifyBody("GPA.1", first, 2), session).body,
              R"({"code":0,"data":{"id":2,"diamond":110,"ticket":15,"recharge":0,"suitId":0}})");
    // The other player's order is open and would be credited by itself; it is refused because
    // GPA.1 already belongs to the first player.
    EXPECT_EQ(
        harness.Game("/recharge/notify", NotifyBody("GPA.1", CreateOrder(harness, other, 2), 2), other).body,
        R"({"code":40})");
    // Later purchases leave the first-purchase reward alone.
    EXPECT_EQ(
        harness.Game("/recharge/notify", NotifyBody("GPA.2", CreateOrder(harness, session, 4), 4), session)
            .body,
        R"({"code":0,"data":{"id":4,"diamond":790,"ticket":95,"recharge":0,"suitId":0}})");
    // Offer 4 added 680 diamonds and 80 tickets: 110 + 680 = 790 and 15 + 80 = 95.
    auto data = harness.LoginData(session);
    EXPECT_EQ(data["diamond"], 790);
    // Login data keeps recharge at 1 for good, while in a notify reply it is 1 just for the
    // purchase that set it.
    EXPECT_EQ(data["recharge"], 1);
    EXPECT_EQ(data["suit"], "4");
    // Three notifies of this player answered with code 0, but the replay leaves no journal entry.
    EXPECT_EQ(harness.server().journal().Count("purchase", session.pid), 2u);
}

// Offer 1 leaves the starting 50 diamonds and 10 tickets alone and sets skipAd instead. It still
// counts as a first purchase and brings suit 4.
TEST(PurchaseTest, AdRemovalSetsSkipAd) {
    ServerHarness harness;
    auto session = harness.Login();
    EXPECT_EQ(
        harness.Game("/recharge/notify", NotifyBody("GPA.9", CreateOrder(harness, session, 1), 1), session)
            .body,
        R"({"code":0,"data":{"id":1,"diamond":50,"ticket":10,"recharge":1,"suitId":4}})");
    EXPECT_EQ(harness.LoginData(session)["skipAd"], 1);
}

struct CreateCase {
    const char* name;
    bool recharged;
    std::string body;
    std::string reply;
};

class CreateOrderCases : public ::testing::TestWithParam<CreateCase> {};

TEST_P(CreateOrderCases, CheckTheOfferRow) {
    ServerHarness harness;
    auto session = harness.Login();
    // Sets the mark of an earlier purchase directly, so no order is spent and the first id is
    // still the one expected.
    harness.control().SetPlayer(session.pid, "recharge", GetParam().recharged ? 1 : 0);
    EXPECT_EQ(harness.Game("/recharge/create", GetParam().body, session).body, GetParam().reply);
}

// Type 0 asks for the first-purchase offer: row 2 has it until the player has recharged, row 4
// never does, and both refusals give 41. A row that doesn't exist gives 20, a type other than 0 or
// 1 gives 1.
INSTANTIATE_TEST_SUITE_P(
    Offers, CreateOrderCases,
    ::testing::Values(CreateCase{"store_row", false, R"({"id":4,"type":1})",
                                 R"({"code":0,"data":{"orderId":9007199254740993,"id":4}})"},
                      CreateCase{"first_purchase_row", false, R"({"id":2,"type":0})",
                                 R"({"code":0,"data":{"orderId":9007199254740993,"id":2}})"},
                      CreateCase{"first_purchase_used", true, R"({"id":2,"type":0})", R"({"code":41})"},
                      CreateCase{"first_purchase_not_in_the_offer", false, R"({"id":4,"type":0})",
                                 R"({"code":41})"},
                      CreateCase{"unknown_row", false, R"({"id":77,"type":1})", R"({"code":20})"},
                      CreateCase{"unknown_type", false, R"({"id":2,"type":2})", R"({"code":1})"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PurchaseTest, NotifyIsAcceptedWithATokenExpiredWithinTheGraceTime) {
    ServerHarness harness;
    auto session = harness.Login();
    auto order = CreateOrder(harness, session, 3);
    // At 1801 seconds the heart call is refused with code 100, yet the notify with the same
    // session still goes through, so a payment already made isn't lost.
    harness.clock().Advance(1801);
    EXPECT_EQ(harness.Code("/recharge/notify", NotifyBody("GPA.5", order, 3), session), 0);
    EXPECT_EQ(harness.Code("/player/heart", "", session), 100);
}

struct SubscribeCase {
    const char* name;
    bool ownsSuit3;
    int subscribe;
    std::string reply;
};

class SubscribeCases : public ::testing::TestWithParam<SubscribeCase> {};

TEST_P(SubscribeCases, StoreTheStoresWordAndGrantTheSuitOnce) {
    ServerHarness harness;
    auto session = harness.Login();
    // Subscribing brings suit 3 and the second call ends the subscription again. The player then
    // owns the suit without being subscribed, as the row needs.
    if (GetParam().ownsSuit3) {
        ASSERT_EQ(harness.Code("/player/subscribe", R"({"subscribe":1})", session), 0);
        ASSERT_EQ(harness.Code("/player/subscribe", R"({"subscribe":0})", session), 0);
    }
    auto body = fmt::format(R"({{"subscribe":{}}})", GetParam().subscribe);
    EXPECT_EQ(harness.Game("/player/subscribe", body, session).body, GetParam().reply);
    // The value 2 is refused, so there is no new state to compare in that row.
    if (GetParam().subscribe == 0 || GetParam().subscribe == 1) {
        EXPECT_EQ(harness.LoginData(session)["subscribe"], GetParam().subscribe);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SubscribeCases,
    ::testing::Values(SubscribeCase{"first_subscription", false, 1,
                                    R"({"code":0,"data":{"subscribe":1,"suitId":3,"type":0}})"},
                      // Naming an owned suit would stop the client before it subscribes.
                      SubscribeCase{"again_with_the_suit_owned", true, 1,
                                    R"({"code":0,"data":{"subscribe":1,"suitId":0,"type":0}})"},
                      SubscribeCase{"no_receipt", false, 0,
                                    R"({"code":0,"data":{"subscribe":0,"suitId":0,"type":0}})"},
                      SubscribeCase{"unknown_value", false, 2, R"({"code":1})"}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace zereziv::server::test
