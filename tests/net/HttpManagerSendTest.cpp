/*
 * Checks the client's general Send: the guard against hasty or overlapping requests, the events
 * raised on failure, the handling of unreadable replies, and the exact body and headers that
 * arrive. Most tests set a server rule, open an EventLog, send, wait with Settle and then compare
 * the log's lines with the server's record of requests. The log must be opened before the send,
 * since it holds only what was broadcast during its life. The guarded tests also expect isBusy to
 * be clear once everything has ended, for a flag left set would block later guarded requests.
 */
#include "NetFixture.h"

#include "core/SmallTools.h"

#include "net/messages/BackMsgRewards.h"
#include "net/messages/SendMsgRewards.h"
#include "net/messages/SendMsgSocial.h"
#include "server/RequestLog.h"

namespace {

using nettest::CaseName;
using nettest::EventLog;
using nettest::kSlow;
using nettest::kTimedOut;
using nettest::kTooFast;
using nettest::NetFixture;
using zereziv::EventType;
namespace SendMsg = zereziv::SendMsg;
namespace BackMsg = zereziv::BackMsg;

// The rate window and the one-in-flight rule: a first request to "/email/list", a second to "/player/honor".
struct GuardCase {
    std::string name;
    bool firstGuarded;
    // The first request hangs at the server until the end of the case.
    bool firstHangs;
    // In the table 0.05 seconds falls inside the rate window and 0.2 outside it.
    double gapSeconds;
    bool secondGuarded;
    // Together with secondSent this separates three outcomes: sent, refused with a message, and
    // dropped silently when both are false.
    bool toast;
    bool secondSent;

    friend void PrintTo(const GuardCase& row, std::ostream* out) { *out << row.name; }
};

class GuardTest : public NetFixture, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(GuardTest, TheSecondRequestIsSentRefusedOrDropped) {
    const GuardCase& row = GetParam();
    if (row.firstHangs) {
        AddRule(R"({"path": "/email/list", "action": "hang"})");
    }
    EventLog log({EventType::EmailList, EventType::Honor});
    http().Send(EventType::EmailList, SendMsg::EmailList{}, false, row.firstGuarded);
    // A hanging request would never let Settle finish, so those rows wait until the server holds
    // it. The others wait for the reply, which leaves only the rate window to act on the second
    // request.
    ASSERT_TRUE(row.firstHangs ? ServerHolds("/email/list") : Settle());
    test().StepSeconds(row.gapSeconds);
    http().Send(EventType::Honor, SendMsg::Honor{}, false, row.secondGuarded);
    // Read before the hang is released, so that it shows the second Send's own effect.
    EXPECT_EQ(Toast(), row.toast ? kTooFast : "");

    server().control().ReleaseHangs();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server().RequestCount("/email/list"), 1u);
    EXPECT_EQ(server().RequestCount("/player/honor"), row.secondSent ? 1u : 0u);
    // The first request gets its reply in every row, whatever happens to the second.
    EXPECT_EQ(log.Count("EmailList "), 1u);
    EXPECT_EQ(log.Count("Honor "), row.secondSent ? 1u : 0u);
    EXPECT_FALSE(http().isBusy);
}

// An unguarded request still opens the window for a guarded one after it, as the second row shows,
// but is never held back itself. After 0.2 seconds the window is over, so a guarded request
// meeting another in flight is dropped without a message. Once the reply is in as well, it is
// sent.
INSTANTIATE_TEST_SUITE_P(
    Sends, GuardTest,
    ::testing::Values(GuardCase{"TwoGuardedWithinTheWindow", true, false, 0.05, true, true, false},
                      GuardCase{"UnguardedThenGuardedWithinTheWindow", false, false, 0.05, true, true, false},
                      GuardCase{"GuardedWhileAGuardedOneIsInFlight", true, true, 0.2, true, false, false},
                      GuardCase{"UnguardedWhileAGuardedOneIsInFlight", true, true, 0.2, false, false, true},
                      GuardCase{"UnguardedWithinTheWindow", true, false, 0.05, false, false, true},
                      GuardCase{"GuardedAfterTheWindowAndTheReply", true, false, 0.2, true, false, true}),
    CaseName());

// A transport failure: both error events, in this order, and no reply under the request's type.
struct FailureCase {
    std::string name;
    std::string rule;
    bool guarded;
    // The start of the error text after the event and type names. An empty string accepts any
    // wording, as for the dropped connection.
    std::string errorStart;

    friend void PrintTo(const FailureCase& row, std::ostream* out) { *out << row.name; }
};

class FailureTest : public NetFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailureTest, GivesAdsRewardErrorThenRequestError) {
    const FailureCase& row = GetParam();
    AddRule(row.rule);
    EventLog log({EventType::Sign});
    http().Send(EventType::Sign, SendMsg::Sign{}, false, row.guarded);
    ASSERT_TRUE(Settle());

    // The size is asserted first because the two lines are then read by index.
    ASSERT_EQ(log.size(), 2u) << ::testing::PrintToString(log.lines());
    const std::string ads = log.lines()[0];
    const std::string request = log.lines()[1];
    ASSERT_TRUE(ads.starts_with("AdsRewardError Sign " + row.errorStart)) << ads;
    // Cutting off the prefix leaves the bare error text, so both events must carry the same one:
    // "AdsRewardError Sign HTTP/1.1 500..." goes with "RequestError HTTP/1.1 500...".
    EXPECT_EQ(request, "RequestError " + ads.substr(std::string("AdsRewardError Sign ").size()));
    EXPECT_FALSE(http().isBusy);
}

// The same status 500 is tried with and without the guard, since the pair of events must not
// depend on it.
INSTANTIATE_TEST_SUITE_P(
    Transport, FailureTest,
    ::testing::Values(
        FailureCase{"Http500", R"({"path": "/player/sign", "action": "status", "value": 500})", true,
                    "HTTP/1.1 500"},
        FailureCase{"Http500Unguarded", R"({"path": "/player/sign", "action": "status", "value": 500})",
                    false, "HTTP/1.1 500"},
        FailureCase{"Http404", R"({"path": "/player/sign", "action": "status", "value": 404})", true,
                    "HTTP/1.1 404"},
        FailureCase{"DroppedConnection", R"({"path": "/player/sign", "action": "drop"})", true, ""}),
    CaseName());

TEST_F(NetFixture, ARequestToAClosedPortIsATransportFailure) {
    // Stopped before the send, so nothing listens on the port. The error's wording is left open
    // and only the event names are compared.
    server().Stop();
    EventLog log({EventType::Sign});
    http().Send(EventType::Sign, SendMsg::Sign{}, false, true);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(log.size(), 2u) << ::testing::PrintToString(log.lines());
    EXPECT_TRUE(log.lines()[0].starts_with("AdsRewardError Sign ")) << log.lines()[0];
    EXPECT_TRUE(log.lines()[1].starts_with("RequestError ")) << log.lines()[1];
}

// Replies the listener cannot read are still broadcast as they came; reading them fails without a crash.
struct OddReplyCase {
    std::string name;
    std::string body;

    friend void PrintTo(const OddReplyCase& row, std::ostream* out) { *out << row.name; }
};

class OddReplyTest : public NetFixture, public ::testing::WithParamInterface<OddReplyCase> {};

TEST_P(OddReplyTest, IsBroadcastAsItsText) {
    const OddReplyCase& row = GetParam();
    // Built as a JSON object and not by joining strings, because the bodies contain quotes that
    // have to be escaped inside the rule.
    nlohmann::ordered_json rule = {{"path", "/player/sign"}, {"action", "body"}, {"value", row.body}};
    AddRule(rule.dump());
    EventLog log({EventType::Sign});
    http().Send(EventType::Sign, SendMsg::Sign{}, true, true);
    ASSERT_TRUE(Settle());

    // Comparing the whole list also rules out an error event: an odd body is a successful
    // transfer. For the empty body the single line is "Sign " with nothing behind it.
    ASSERT_EQ(log.lines(), std::vector<std::string>{"Sign " + row.body});
    auto read = engine::json::FromJson<BackMsg::Sign>(log.LastReply(EventType::Sign));
    EXPECT_FALSE(read);
    EXPECT_FALSE(http().isBusy);
}

// Two of these are valid JSON whose fields have the wrong types. The others fail in the parser
// itself, the empty text included.
INSTANTIATE_TEST_SUITE_P(
    Replies, OddReplyTest,
    ::testing::Values(OddReplyCase{"Truncated", R"({"code":0,"data":{"rewardType":1,"rew)"},
                      OddReplyCase{"WrongTyped", R"({"code":"0","data":[]})"},
                      OddReplyCase{"DataOfTheWrongKind", R"({"code":0,"data":"none"})"},
                      OddReplyCase{"NotJson", "<html>busy</html>"}, OddReplyCase{"Empty", ""}),
    CaseName());

// What reaches the server: the body as the JSON text of the record, and the player's headers with sendID.
TEST_F(NetFixture, TheBodyIsTheRecordsJsonAndSendIdAddsThePlayersHeaders) {
    const auto account = LogIn();
    ASSERT_FALSE(account.token.empty());
    // The expected headers are built from the login's own pid and the tag the server writes in
    // place of the token.
    const std::string withId =
        "pid=" + std::to_string(account.pid) + " " + zereziv::server::RequestLog::TokenTag(account.token);
    // Each row has its own path, so waiting for one request on it is enough. A record without
    // fields still gives "{}", while a null pointer gives the text null.
    struct Row {
        std::string name;
        std::function<void()> send;
        std::string path;
        std::string body;
        std::string headers;
    } rows[] = {
        {"record with fields",
         [&] {
             SendMsg::ListReward claim;
             claim.id = 7;
             claim.type = 1;
             http().Send(EventType::ListReward, claim, true, false);
         },
         "/order/reward", R"({"id":7,"type":1})", withId},
        {"record without fields",
         [&] { http().Send(EventType::EmailList, SendMsg::EmailList{}, true, false); }, "/email/list", "{}",
         withId},
        {"no record", [&] { http().Send(EventType::Report, nullptr, true, false); }, "/report/ad", "null",
         withId},
        {"without sendID", [&] { http().Send(EventType::WishInfo, SendMsg::WishInfo{}, false, false); },
         "/player/wishInfo", "{}", "pid=- tok:-"},
        // The relogin names the player in its body only: it goes without the player's headers.
        {"relogin on an expired token", [] { zereziv::SmallTools::Relogin(); }, "/player/reLogin",
         R"({"pid":)" + std::to_string(account.pid) + "}", "pid=- tok:-"},
    };
    for (const auto& row : rows) {
        row.send();
        ASSERT_TRUE(ServerSaw(row.path, 1)) << row.name;
        const auto requests = server().Requests(row.path);
        EXPECT_EQ(requests.back().body, row.body) << row.name;
        EXPECT_EQ(requests.back().headers, row.headers) << row.name;
        // Each exchange is finished before the next row sends, so replies cannot overlap.
        ASSERT_TRUE(Settle());
    }
}

// Both requests are unguarded, so they are in flight together. The 300 ms delay holds back the
// first, and the second one's reply overtakes it.
TEST_F(NetFixture, RepliesArriveUnderTheirOwnTypesInCompletionOrder) {
    AddRule(R"({"path": "/email/list", "action": "delay_ms", "value": 300})");
    EventLog log({EventType::EmailList, EventType::WishInfo});
    http().Send(EventType::EmailList, SendMsg::EmailList{}, false, false);
    http().Send(EventType::WishInfo, SendMsg::WishInfo{}, false, false);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(log.size(), 2u);
    EXPECT_TRUE(log.lines()[0].starts_with("WishInfo {")) << log.lines()[0];
    EXPECT_TRUE(log.lines()[1].starts_with("EmailList {")) << log.lines()[1];
    // The broadcast text is exactly what the server recorded as its reply, so the delayed answer
    // was not mixed up with the other.
    EXPECT_EQ(log.LastReply(EventType::EmailList), server().Requests("/email/list").back().reply);
}

TEST_F(NetFixture, AfterARestartOnTheSameDatabaseTheServerKnowsThePlayer) {
    const auto first = LogIn();
    server().Restart();
    // Opened after the first login, so the reply read below can only come from the restarted
    // server.
    EventLog log({EventType::Login});
    SendMsg::Login login;
    // Logging in with the known pid must give back the same pid and name; a player made afresh
    // would not match the first login.
    login.pid = first.pid;
    login.platform = "android";
    login.channel = "Foreign_Google_Android";
    http().Send(EventType::Login, login, false, false);
    ASSERT_TRUE(Settle());
    auto reply = engine::json::FromJson<BackMsg::Login>(log.LastReply(EventType::Login));
    ASSERT_TRUE(reply && reply.Value().data) << log.LastReply(EventType::Login);
    EXPECT_EQ(reply.Value().data->pid, first.pid);
    EXPECT_EQ(reply.Value().data->name, first.name);
}

} // namespace
