/*
 * Checks which requests are kept when the server answers with code 100, an expired login, and are
 * sent once more after a relogin. A rule forces that code, the fixture's Relogin fetches and
 * stores a new token, and ResendAfterRelogin sends what was kept. The table names the requests
 * that qualify, and for some of them the record's type field decides. Two further tests make sure
 * that a resend is never repeated and that a request answered normally is not kept.
 */
#include "NetFixture.h"

#include "net/messages/BackMsgAccount.h"
#include "net/messages/SendMsgCafe.h"
#include "net/messages/SendMsgRewards.h"
#include "net/messages/SendMsgShop.h"
#include "server/RequestLog.h"

#include <functional>

namespace {

using nettest::CaseName;
using nettest::EventLog;
using nettest::NetFixture;
using zereziv::EventType;
using zereziv::HttpManager;
namespace SendMsg = zereziv::SendMsg;
namespace BackMsg = zereziv::BackMsg;

class ResendFixture : public NetFixture {
protected:
    // The relogin exchange: a new token for the player, stored as the relogin handler stores it.
    std::string Relogin(std::int32_t pid) {
        // The log has to exist before the request is sent, or it would miss the reply that is read
        // from it.
        EventLog log({EventType::Relogin});
        SendMsg::Relogin relogin;
        relogin.pid = pid;
        http().Send(EventType::Relogin, relogin, false, false);
        EXPECT_TRUE(Settle());
        auto reply = engine::json::FromJson<BackMsg::Relogin>(log.LastReply(EventType::Relogin));
        // The ASSERT macros work only in functions returning void, so failure is reported here and
        // the empty string returned below lets the caller stop.
        EXPECT_TRUE(reply && reply.Value().code == 0 && reply.Value().data)
            << log.LastReply(EventType::Relogin);
        if (!reply || !reply.Value().data) {
            return {};
        }
        http().token = reply.Value().data->token;
        return reply.Value().data->token;
    }
};

struct ResendCase {
    std::string name;
    // The send is wrapped in a function so that rows with different record types fit into one
    // table.
    std::function<void(HttpManager&)> send;
    std::string path;
    bool resent;

    friend void PrintTo(const ResendCase& row, std::ostream* out) { *out << row.name; }
};

// Wraps a Send with the player's headers. The record is captured by value, because the table runs
// it long after the expression that built the record is gone. The defense flag is passed on as the
// guard.
template <class Record>
std::function<void(HttpManager&)> Sends(EventType type, Record record, bool defense = false) {
    return [type, record, defense](HttpManager& http) { http.Send(type, record, true, defense); };
}

class ResendTest : public ResendFixture, public ::testing::WithParamInterface<ResendCase> {};

TEST_P(ResendTest, AValueCarryingRequestIsSentOnceMoreAfterTheRelogin) {
    const ResendCase& row = GetParam();
    const auto account = LogIn();
    AddRule(R"({"path": ")" + row.path + R"(", "action": "code", "value": 100})");
    row.send(http());
    ASSERT_TRUE(Settle());
    ASSERT_EQ(server().RequestCount(row.path), 1u);
    ASSERT_EQ(server().Requests(row.path)[0].code, 100);
    // The decision to keep the request falls when code 100 arrives, before a new token exists.
    EXPECT_EQ(http().PendingResends(), row.resent ? 1u : 0u);

    const std::string token = Relogin(account.pid);
    ASSERT_FALSE(token.empty());
    http().ResendAfterRelogin();
    ASSERT_TRUE(Settle());
    const auto requests = server().Requests(row.path);
    ASSERT_EQ(requests.size(), row.resent ? 2u : 1u);
    // The list is empty in both kinds of row: either the request has been sent again or it was
    // never kept.
    EXPECT_EQ(http().PendingResends(), 0u);
    if (row.resent) {
        // The resend repeats the old body exactly, but its headers carry the token stored after
        // the relogin and not the one the first attempt used.
        EXPECT_EQ(requests[1].body, requests[0].body);
        EXPECT_EQ(requests[1].headers,
                  "pid=" + std::to_string(account.pid) + " " + zereziv::server::RequestLog::TokenTag(token));
    }
}

SendMsg::Notify Purchase() {
    SendMsg::Notify notify;
    notify.transactId = "GPA.3301-7781";
    // This is 2^53 + 1, the first whole number that a double cannot hold, so the purchase carries
    // an id that needs integer handling.
    notify.orderId = 9007199254740993;
    notify.id = 2;
    return notify;
}

// Sets the type and leaves the other fields at their defaults, for records whose type tells one
// use from another.
template <class Record> Record Typed(std::int32_t type) {
    Record record;
    record.type = type;
    return record;
}

SendMsg::UnlockGrid Slot() {
    SendMsg::UnlockGrid slot;
    slot.type = 0;
    slot.id = 3;
    return slot;
}

SendMsg::ListReward Claim() {
    SendMsg::ListReward claim;
    claim.id = 1;
    claim.type = 1;
    return claim;
}

// Sign and GetIncome appear twice with the same path: type 1 is sent again, type 0 is not. The
// guard does not decide it, since UnlockGird and ListReward are guarded and resent, while the
// guarded EmailList is not.
INSTANTIATE_TEST_SUITE_P(
    Requests, ResendTest,
    ::testing::Values(
        ResendCase{"Notify", Sends(EventType::Notify, Purchase()), "/recharge/notify", true},
        ResendCase{"WatchAd", Sends(EventType::WatchAd, Typed<SendMsg::WatchAd>(0)), "/player/lookAd", true},
        ResendCase{"SignDoubled", Sends(EventType::Sign, Typed<SendMsg::Sign>(1)), "/player/sign", true},
        ResendCase{"SignDaily", Sends(EventType::Sign, Typed<SendMsg::Sign>(0), true), "/player/sign", false},
        ResendCase{"UnlockGird", Sends(EventType::UnlockGird, Slot(), true), "/shop/unlockGird", true},
        ResendCase{"UnlockItem", Sends(EventType::UnlockItem, SendMsg::UnlockItem{1001}), "/shop/unlockItemNon",
                   true},
        ResendCase{"Wish", Sends(EventType::Wish, SendMsg::Wish{}), "/player/wish", true},
        ResendCase{"DrawWheels", Sends(EventType::DrawWheels, SendMsg::DrawWheels{}), "/player/drawWheels",
                   true},
        ResendCase{"ListReward", Sends(EventType::ListReward, Claim(), true), "/order/reward", true},
        ResendCase{"GetIncomeDoubled", Sends(EventType::GetIncome, Typed<SendMsg::GetIncome>(1)),
                   "/restaurant/getIncome", true},
        ResendCase{"GetIncomePlain", Sends(EventType::GetIncome, Typed<SendMsg::GetIncome>(0)),
                   "/restaurant/getIncome", false},
        ResendCase{"DiamondExchangeCatCoin",
                   Sends(EventType::DiamondExchangeCatCoin, SendMsg::DiamondExchangeCatCoin{}),
                   "/restaurant/exchange", true},
        ResendCase{"AdvertReport", Sends(EventType::Report, Typed<SendMsg::Ad>(1)), "/report/ad", true},
        ResendCase{"EmailList", Sends(EventType::EmailList, SendMsg::EmailList{}, true), "/email/list",
                   false}),
    CaseName());

TEST_F(ResendFixture, AResendIsMadeOnceEvenWhenItMeetsAnExpiredLoginAgain) {
    LogIn();
    // The rule covers two requests, so the first attempt and its resend both meet code 100. No
    // relogin exchange is needed, because the rule and not the token determines the answer.
    AddRule(R"({"path": "/recharge/notify", "action": "code", "value": 100, "times": 2})");
    http().Send(EventType::Notify, Purchase(), true, false);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(http().PendingResends(), 1u);

    http().ResendAfterRelogin();
    ASSERT_TRUE(Settle());
    ASSERT_EQ(server().RequestCount("/recharge/notify"), 2u);
    EXPECT_EQ(server().Requests("/recharge/notify")[1].code, 100);
    // The second code 100 does not put the request back on the list, so the next call finds
    // nothing to send and the count stays at two.
    EXPECT_EQ(http().PendingResends(), 0u);
    http().ResendAfterRelogin();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server().RequestCount("/recharge/notify"), 2u);
}

// WatchAd is a kind that is kept after code 100, so an empty list here is due to the answer and
// not to the request.
TEST_F(ResendFixture, ARequestAnsweredNormallyIsNotKept) {
    LogIn();
    http().Send(EventType::WatchAd, Typed<SendMsg::WatchAd>(0), true, false);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(server().RequestCount("/player/lookAd"), 1u);
    EXPECT_NE(server().Requests("/player/lookAd")[0].code, 100);
    EXPECT_EQ(http().PendingResends(), 0u);
}

} // namespace
