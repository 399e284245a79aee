/*
 * Puts fault rules into a running server and checks what a plain HTTP client then receives,
 * whether the request still took effect, and what the journal records. Most tests log in, add a
 * rule through the control interface and send the request that meets it. The hang tests send
 * theirs from a second thread and wait for the journal's fault entry before they go on. The rest
 * check the release counter and the parsing of rules without a server.
 */
#include "ServerHarness.h"

#include "server/FaultRule.h"
#include "server/FaultRules.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace zereziv::server::test {
namespace {

// Parses into ordered_json, which keeps the keys as written. FromJson throws std::invalid_argument
// for a rule it does not accept.
FaultRule Rule(const std::string& json) {
    return FaultRule::FromJson(nlohmann::ordered_json::parse(json));
}

std::string LoginBody(std::int32_t pid) {
    return fmt::format(R"({{"country":"","pid":{},"platform":"android","channel":"Foreign_Google_Android"}})",
                       pid);
}

// One rule, the request that meets it, and what the client must see. The counter of videos left
// tells a fault before the handler from one after it, which the reply alone cannot show.
struct FaultCase {
    const char* name;
    std::string rule;
    std::string path;
    std::string body;
    // The HTTP status, or 0 for a transport error (the headers may have arrived).
    long status;
    // The reply body exactly, or "" to skip.
    std::string reply;
    // A text the reply holds, or lacks when it starts with "!".
    std::string contains;
    // Videos left afterwards: 19 when the request ran, 20 when it did not.
    int videosLeft;
};

class FaultActions : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultActions, ReachAPlainHttpClientAsSpecified) {
    ServerHarness harness;
    auto session = harness.Login();
    const auto& c = GetParam();
    // The rule comes after the login, so the setup requests cannot use up its single firing.
    harness.control().AddRule(Rule(c.rule));
    // A login body needs the pid of this run, so for that path the body in the case is not used.
    auto reply = c.path == "/player/login" ? harness.Game(c.path, LoginBody(session.pid))
                                           : harness.Game(c.path, c.body, session);
    if (c.status == 0) {
        EXPECT_FALSE(reply.error.empty());
    } else {
        EXPECT_EQ(reply.status, c.status) << reply.error;
        EXPECT_TRUE(reply.error.empty()) << reply.error;
    }
    if (!c.reply.empty()) {
        EXPECT_EQ(reply.body, c.reply);
    }
    if (!c.contains.empty()) {
        // For "!\"suit\"" the leading mark is cut off and the rest must be missing; without the
        // mark the text must be found. One comparison covers both directions.
        bool lacks = c.contains.front() == '!';
        EXPECT_EQ(reply.body.find(lacks ? c.contains.substr(1) : c.contains) == std::string::npos, lacks)
            << reply.body;
    }
    EXPECT_EQ(harness.LoginData(session)["lookCount"], c.videosLeft);
    // A rule fires once by default.
    EXPECT_EQ(harness.control().Rules().size(), 0u);
    EXPECT_EQ(harness.server().journal().Count("fault"), 1u);
}

// Without a phase, status, body, code and drop act before the handler, so 20 videos are left; with
// "after" the video is counted first and 19 are left. A mutate rule changes a finished reply and a
// delay only holds the request back, so both leave 19 on the video path. The login cases show 20
// in any event, since a login uses no video. The flip turns an object into the array of its values
// in order: gold 1100, count 19, lookAdCount 1, ticket 10.
INSTANTIATE_TEST_SUITE_P(
    Actions, FaultActions,
    ::testing::Values(
        FaultCase{"status", R"({"path":"/player/lookAd","action":"status","value":500})", "/player/lookAd",
                  R"({"type":0})", 500, "injected status 500", "", 20},
        FaultCase{"status_after",
                  R"({"path":"/player/lookAd","action":"status","value":502,"phase":"after"})",
                  "/player/lookAd", R"({"type":0})", 502, "injected status 502", "", 19},
        FaultCase{"truncated_body",
                  R"({"path":"/player/lookAd","action":"body","value":"{\"code\":0,\"data\":"})",
                  "/player/lookAd", R"({"type":0})", 200, R"({"code":0,"data":)", "", 20},
        FaultCase{"html_body", R"({"path":"/player/login","action":"body","value":"<html>"})",
                  "/player/login", "", 200, "<html>", "", 20},
        FaultCase{"null_body", R"({"path":"/player/lookAd","action":"body","value":"null"})",
                  "/player/lookAd", R"({"type":0})", 200, "null", "", 20},
        FaultCase{"empty_body", R"({"path":"/player/lookAd","action":"body","value":""})", "/player/lookAd",
                  R"({"type":0})", 200, "", "", 20},
        FaultCase{"code", R"({"path":"/player/lookAd","action":"code","value":7})", "/player/lookAd",
                  R"({"type":0})", 200, R"({"code":7})", "", 20},
        FaultCase{"code_after", R"({"path":"/player/lookAd","action":"code","value":23,"phase":"after"})",
                  "/player/lookAd", R"({"type":0})", 200, R"({"code":23})", "", 19},
        FaultCase{
            "mutate_remove",
            R"({"path":"/player/login","action":"mutate","value":[{"op":"remove","path":"/data/suit"}]})",
            "/player/login", "", 200, "", "!\"suit\"", 20},
        FaultCase{
            "mutate_retype",
            R"({"path":"/player/lookAd","action":"mutate","value":[{"op":"set","path":"/data/gold","value":"12"}]})",
            "/player/lookAd", R"({"type":0})", 200,
            R"({"code":0,"data":{"gold":"12","count":19,"lookAdCount":1,"ticket":10}})", "", 19},
        FaultCase{
            "mutate_data_null",
            R"({"path":"/player/lookAd","action":"mutate","value":[{"op":"set","path":"/data","value":null}]})",
            "/player/lookAd", R"({"type":0})", 200, R"({"code":0,"data":null})", "", 19},
        FaultCase{"mutate_object_to_array",
                  R"({"path":"/player/lookAd","action":"mutate","value":[{"op":"flip","path":"/data"}]})",
                  "/player/lookAd", R"({"type":0})", 200, R"({"code":0,"data":[1100,19,1,10]})", "", 19},
        FaultCase{"drop", R"({"path":"/player/lookAd","action":"drop"})", "/player/lookAd", R"({"type":0})",
                  0, "", "", 20},
        FaultCase{"drop_after_the_change", R"({"path":"/player/lookAd","action":"drop","phase":"after"})",
                  "/player/lookAd", R"({"type":0})", 0, "", "", 19},
        FaultCase{"delay", R"({"path":"/player/lookAd","action":"delay_ms","value":20})", "/player/lookAd",
                  R"({"type":0})", 200,
                  R"({"code":0,"data":{"gold":1100,"count":19,"lookAdCount":1,"ticket":10}})", "", 19}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(FaultTest, RulesMeetOnlyTheirPathAndPlayerAsOftenAsSaid) {
    ServerHarness harness;
    auto session = harness.Login();
    auto other = harness.Login();
    harness.control().AddRule(Rule(fmt::format(
        R"({{"path":"/player/heart","pid":{},"times":2,"action":"code","value":9}})", other.pid)));
    // times 0 sets no limit, so this rule outlives its three hits, while the rule with times 2 is
    // removed after its second. The id is kept to prove which one remains.
    auto forever =
        harness.control().AddRule(Rule(R"({"path":"/email/list","times":0,"action":"code","value":8})"));
    EXPECT_EQ(harness.Code("/player/heart", "", session), 0);
    EXPECT_EQ(harness.Code("/player/heart", "", other), 9);
    EXPECT_EQ(harness.Code("/player/heart", "", other), 9);
    EXPECT_EQ(harness.Code("/player/heart", "", other), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(harness.Code("/email/list", "{}", session), 8);
    }
    ASSERT_EQ(harness.control().Rules().size(), 1u);
    EXPECT_EQ(harness.control().Rules()[0].id, forever);
    harness.control().ClearRules();
    EXPECT_EQ(harness.Code("/email/list", "{}", session), 0);
}

// An injected 100 opens the relogin window like a real expiry; the relogin renews the token that met it.
TEST(FaultTest, AnInjectedTokenExpiryLeadsToARelogin) {
    ServerHarness harness;
    auto session = harness.Login();
    EXPECT_EQ(harness.Game("/player/reLogin", fmt::format(R"({{"pid":{}}})", session.pid)).body,
              R"({"code":44})");
    harness.control().AddRule(Rule(R"({"path":"/restaurant/info","action":"code","value":100})"));
    EXPECT_EQ(harness.Game("/restaurant/info", "{}", session).body, R"({"code":100})");
    auto relogin = harness.Game("/player/reLogin", fmt::format(R"({{"pid":{}}})", session.pid));
    EXPECT_EQ(ServerHarness::CodeOf(relogin), 0) << relogin.body;
    // The session still holds the token from the first login, which is accepted again after the
    // relogin.
    EXPECT_EQ(harness.Code("/restaurant/info", "{}", session), 0);
}

TEST(FaultTest, AHangingRequestLeavesOthersAnsweredUntilReleased) {
    ServerHarness harness;
    auto session = harness.Login();
    // A new player already has the welcome mail as eid 1, so this one is eid 2. The reward 1*5 is
    // 5 gold.
    harness.control().AddMail(session.pid, "Gift", "", "1*5");
    harness.control().AddRule(Rule(R"({"path":"/email/reward","action":"hang"})"));
    std::atomic<bool> answered{false};
    HttpReply hung;
    // Only EXPECT checks may stand between here and the join. An ASSERT would return while the
    // thread is still joinable, and its destructor would then terminate the program.
    std::thread claim([&] {
        hung = harness.Game("/email/reward", R"({"eid":2})", session);
        answered = true;
    });
    // Without this wait the next request could be answered before the claim has met its rule, and
    // the test would prove nothing about a hang.
    while (harness.server().journal().Count("fault") == 0) {
        std::this_thread::yield();
    }
    EXPECT_EQ(harness.Code("/player/lookAd", R"({"type":0})", session), 0);
    EXPECT_FALSE(answered);
    harness.control().ReleaseHangs();
    claim.join();
    // The claim runs only after the release, so it sees the video's gold: 1000 + 100 + 5 = 1105.
    // Had it run before the hang, the reply would show 1005.
    EXPECT_EQ(hung.body, R"({"code":0,"data":{"eid":2,"gold":1105,"diamond":50,"ticket":10}})");
}

// A hung request counts the releases when its rule fires; a release between then and the start of its
// wait (the test saw the rule in the journal and released it) still ends the wait.
TEST(FaultTest, AReleaseBeforeTheWaitBeginsStillEndsIt) {
    FaultRules faults;
    // The caller takes the count first and hands it to Wait, which compares it with the current
    // count. A release in between is therefore not lost.
    const std::uint64_t seen = faults.Releases();
    faults.Release();
    const auto started = std::chrono::steady_clock::now();
    // Wait returns false when a release ended it and true when the full time passed. The ten
    // seconds below leave room for a slow machine but stay far under the minute.
    EXPECT_FALSE(faults.Wait(std::chrono::minutes(1), seen)) << "the wait ended early";
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_TRUE(faults.Wait(std::chrono::milliseconds(1), faults.Releases())) << "a later wait runs its time";
}

TEST(FaultTest, StoppingTheServerEndsAHang) {
    ServerHarness harness;
    auto session = harness.Login();
    harness.control().AddRule(Rule(R"({"path":"/player/heart","action":"hang"})"));
    HttpReply hung;
    std::thread beat([&] { hung = harness.Game("/player/heart", "", session); });
    while (harness.server().journal().Count("fault") == 0) {
        std::this_thread::yield();
    }
    // Stop must wake the waiting request, or the join below would block forever. The client still
    // gets a complete reply with status 200.
    harness.Stop();
    beat.join();
    EXPECT_EQ(hung.status, 200);
}

TEST(FaultTest, TheJournalHoldsEveryRequestWithItsRuleAndNoToken) {
    ServerHarness harness;
    auto session = harness.Login();
    // The order has to exist before the notify; for a player without one the same kind of request
    // gets code 40.
    auto order = harness.Data("/recharge/create", R"({"id":2,"type":1})", session);
    harness.control().AddRule(Rule(R"({"path":"/recharge/notify","action":"drop","phase":"after"})"));
    // The orderId is 2^53 + 1, which a double cannot hold and would round to 9007199254740992. The
    // journal must show it digit for digit.
    std::string notify = R"({"transactId":"GPA.7","orderId":9007199254740993,"id":2})";
    // The phase "after" lets the purchase take effect and loses only the reply, which is the case
    // where a client sends it again.
    EXPECT_FALSE(harness.Game("/recharge/notify", notify, session).error.empty());
    // The client's re-sent purchase is answered from the record of the first.
    EXPECT_EQ(harness.Game("/recharge/notify", notify, session).body,
              R"({"code":0,"data":{"id":2,"diamond":110,"ticket":15,"recharge":0,"suitId":0}})");
    std::vector<Journal::Entry> notifies;
    for (const auto& entry : harness.control().JournalSince(0)) {
        if (entry.kind == "request" && entry.path == "/recharge/notify") {
            notifies.push_back(entry);
        }
    }
    ASSERT_EQ(notifies.size(), 2u);
    EXPECT_EQ(notifies[0].body, notify);
    EXPECT_EQ(notifies[1].body, notify);
    // The rule is logged as its id, action and phase. The dropped reply has status 0, as no HTTP
    // status went out.
    EXPECT_EQ(notifies[0].rule, "1 drop after");
    EXPECT_EQ(notifies[0].status, 0);
    EXPECT_EQ(notifies[1].code, 0);
    EXPECT_EQ(notifies[1].headers,
              fmt::format("pid={} {}", session.pid, RequestLog::TokenTag(session.token)));
    std::string text = harness.server().journal().Text();
    // The journal names a session by the tag of its token, so requests can be matched without the
    // token itself. Both checks are needed, since an empty journal would pass the first.
    EXPECT_EQ(text.find(session.token), std::string::npos);
    EXPECT_NE(text.find(RequestLog::TokenTag(session.token)), std::string::npos);
    EXPECT_GT(notifies[1].seq, notifies[0].seq);
    // JournalSince returns the entries after the given number, and the numbers run without gaps,
    // so a reader can go on from the last one it saw.
    EXPECT_EQ(harness.control().JournalSince(notifies[0].seq).front().seq, notifies[0].seq + 1);
}

TEST(FaultRuleTest, RefusesMalformedRules) {
    for (const char* text :
         {R"([])", R"({"action":"hang"})", R"({"path":"/player/heart"})",
          R"({"path":"/player/heart","action":"explode"})", R"({"path":"/player/heart","action":"status"})",
          R"({"path":"/player/heart","action":"status","value":99})",
          R"({"path":"/player/heart","action":"body","value":5})",
          R"({"path":"/player/heart","action":"mutate","value":[{"op":"set","path":"/data"}]})",
          R"({"path":"/player/heart","action":"mutate","value":[{"op":"remove","path":"data"}]})",
          R"({"path":"/player/heart","action":"hang","phase":"during"})",
          R"({"path":"/player/heart","action":"hang","times":-1})"}) {
        // Each text is valid JSON, so the exception comes from the rule checks and not from the
        // parser. The cases include a missing path, action or value, values of the wrong kind or
        // range, a pointer without its leading slash, an unknown phase and a negative times.
        EXPECT_THROW(Rule(text), std::invalid_argument) << text;
    }
    auto rule = Rule(
        R"({"path":"/player/heart","pid":123456789,"times":3,"action":"delay_ms","value":300,"phase":"after"})");
    // The dump equals the input text, so ToJson keeps both the values and the key order.
    EXPECT_EQ(
        rule.ToJson().dump(),
        R"({"path":"/player/heart","pid":123456789,"times":3,"action":"delay_ms","value":300,"phase":"after"})");
}

} // namespace
} // namespace zereziv::server::test
