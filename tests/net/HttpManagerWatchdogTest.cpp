/*
 * Sends requests to a local server that holds or delays its replies and steps game time across the
 * limit at which the client stops waiting. The parameterised test checks for silence just below
 * that limit, for the stop just above it, and then releases the held reply to see that it is
 * dropped. The remaining tests cover the border between guarded and unguarded requests and a
 * guarded one that is answered in time. Fault rules go in before the send, because they have to be
 * in place when the request arrives.
 */
#include "NetFixture.h"

#include "net/messages/SendMsgRewards.h"

namespace {

using nettest::CaseName;
using nettest::EventLog;
using nettest::kSlow;
using nettest::kTimedOut;
using nettest::kTooFast;
using nettest::NetFixture;
using zereziv::EventType;
namespace SendMsg = zereziv::SendMsg;

// A request the server never answers, watched by the watchdog: nothing happens before its limit, then the
// request is stopped and the player is told, by a toast or by RequestError.
struct WatchCase {
    std::string name;
    EventType type;
    std::string path;
    // Passed to Send for the sign request, and also the value isBusy must have while the request
    // waits. Login and relogin are sent unguarded whatever stands here, so their rows say false.
    bool guarded;
    // Set right after sending, as the login and relogin senders do; 0 keeps the default.
    float limit;
    // Decides how the player is told: the sign request gives a toast without the panel and
    // RequestError with it.
    bool loadingPanel;
    // Empty: none.
    std::string toast;
    std::string requestError;

    friend void PrintTo(const WatchCase& row, std::ostream* out) { *out << row.name; }
};

class WatchdogTest : public NetFixture, public ::testing::WithParamInterface<WatchCase> {
protected:
    // Login and relogin go out with both flags false; the sign request takes its guard from the
    // row.
    void Send(EventType type) {
        if (type == EventType::Login) {
            zereziv::SendMsg::Login login;
            login.platform = "android";
            http().Send(type, login, false, false);
        } else if (type == EventType::Relogin) {
            http().Send(type, zereziv::SendMsg::Relogin{}, false, false);
        } else {
            http().Send(type, SendMsg::Sign{}, true, GetParam().guarded);
        }
    }
};

TEST_P(WatchdogTest, StopsTheRequestAtItsLimit) {
    const WatchCase& row = GetParam();
    if (row.loadingPanel) {
        ShowLoadingPanel();
    }
    AddRule(R"({"path": ")" + row.path + R"(", "action": "hang"})");
    EventLog log({row.type});
    Send(row.type);
    ASSERT_TRUE(ServerHolds(row.path));
    // Has to follow Send, since it replaces the countdown of the request already under way.
    if (row.limit > 0.0f) {
        http().requestTimer = row.limit;
    }
    const double limit = row.limit > 0.0f ? row.limit : http().requestTime;

    // Stops 0.1 s short of the limit: a login row with limit 10 must still be silent at 9.9 s.
    test().StepSeconds(limit - 0.1);
    EXPECT_EQ(log.size(), 0u);
    EXPECT_EQ(Toast(), "");
    EXPECT_EQ(http().RequestsInFlight(), 1u);
    EXPECT_EQ(http().isBusy, row.guarded);

    // Brings the clock to 0.1 s past the limit, 10.1 s for a login row.
    test().StepSeconds(0.2);
    EXPECT_EQ(Toast(), row.toast);
    EXPECT_EQ(log.lines(), row.requestError.empty()
                               ? std::vector<std::string>{}
                               : std::vector<std::string>{"RequestError " + row.requestError});
    EXPECT_EQ(http().RequestsInFlight(), 0u);
    EXPECT_FALSE(http().isBusy);

    // The reply that comes late is not delivered.
    server().control().ReleaseHangs();
    // The check for a missing event means something only once the server has finished with the
    // released request.
    ASSERT_TRUE(ServerSaw(row.path, 1));
    test().Step(5);
    // The event name with its trailing space matches a delivered reply, not the RequestError line
    // logged at the limit.
    EXPECT_EQ(log.Count(engine::EnumToString(row.type) + " "), 0u);
}

// With the loading panel up the text is kTimedOut and comes through RequestError. Without it the
// text is kSlow, as a toast for the sign request and through RequestError for login and relogin.
INSTANTIATE_TEST_SUITE_P(Limits, WatchdogTest,
                         ::testing::Values(WatchCase{"GuardedGivesAToast", EventType::Sign, "/player/sign",
                                                     true, 0, false, kSlow, ""},
                                           WatchCase{"GuardedDuringLoadingGivesRequestError", EventType::Sign,
                                                     "/player/sign", true, 0, true, "", kTimedOut},
                                           WatchCase{"LoginAfterTenSeconds", EventType::Login,
                                                     "/player/login", false, 10, false, "", kSlow},
                                           WatchCase{"LoginDuringLoading", EventType::Login, "/player/login",
                                                     false, 10, true, "", kTimedOut},
                                           WatchCase{"ReloginAfterTenSeconds", EventType::Relogin,
                                                     "/player/reLogin", false, 10, false, "", kSlow}),
                         CaseName());

TEST_F(NetFixture, AnUnguardedRequestIsNeverStoppedByTheWatchdog) {
    AddRule(R"({"path": "/player/wishInfo", "action": "hang"})");
    EventLog log({EventType::WishInfo});
    http().transportTime = 3.0f;
    http().Send(EventType::WishInfo, SendMsg::WishInfo{}, true, false);
    // Six stepped seconds are twice the transport limit set above, yet the request must still be
    // in flight; it ends during the frames run below.
    test().StepSeconds(6.0);
    EXPECT_EQ(Toast(), "");
    EXPECT_EQ(http().RequestsInFlight(), 1u);

    // Its own transport limit ends it as any transport failure.
    ASSERT_TRUE(zereziv::testing::RunFramesUntil(
        test(), [&] { return log.size() == 2; }, std::chrono::seconds(10)));
    ASSERT_TRUE(log.lines()[0].starts_with("AdsRewardError WishInfo ")) << log.lines()[0];
    // The error text itself is left open; both events just have to carry the same one.
    EXPECT_EQ(log.lines()[1],
              "RequestError " + log.lines()[0].substr(std::string("AdsRewardError WishInfo ").size()));
    EXPECT_EQ(Toast(), "");
}

TEST_F(NetFixture, AnUnguardedRequestDoesNotPostponeTheGuardedOnesLimit) {
    AddRule(R"({"path": "/player/sign", "action": "hang"})");
    AddRule(R"({"path": "/player/wishInfo", "action": "delay_ms", "value": 100})");
    EventLog log({EventType::Sign, EventType::WishInfo});
    http().Send(EventType::Sign, SendMsg::Sign{}, true, true);
    test().StepSeconds(3.0);
    http().Send(EventType::WishInfo, SendMsg::WishInfo{}, true, false);
    // 3.0 + 2.1 puts the guarded request at 5.1 s. Had the second send restarted the countdown,
    // 2.1 s of it would have passed and no toast would show yet.
    test().StepSeconds(2.1);
    EXPECT_EQ(Toast(), kSlow);
    EXPECT_FALSE(http().isBusy);

    // The unguarded request goes on and is answered.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(log.Count("WishInfo {"), 1u);
    EXPECT_EQ(log.Count("Sign "), 0u);
    server().control().ReleaseHangs();
}

TEST_F(NetFixture, TheGuardedRequestAnsweredInTimeIsNotStopped) {
    EventLog log({EventType::Sign});
    http().Send(EventType::Sign, SendMsg::Sign{}, true, true);
    ASSERT_TRUE(Settle());
    // Runs beyond the 5.1 s at which the test above expects the toast, so a countdown left running
    // after the reply would show up here.
    test().StepSeconds(6.0);
    EXPECT_EQ(log.Count("Sign {"), 1u);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(Toast(), "");
}

} // namespace
