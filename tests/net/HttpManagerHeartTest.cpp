/*
 * Checks when the heartbeat goes out, what it carries, how it fails and how it is stopped or
 * restarted. CallHeart starts the repeating schedule, while SendHeart sends a single beat at once.
 * Tests move time with StepSeconds, wait with Settle until outstanding exchanges are done, and
 * then count requests at the server and events in an EventLog. Where a beat or another request
 * must stay open, a hang rule holds it at the server until ReleaseHangs.
 */
#include "NetFixture.h"

#include "net/messages/BackMsgAccount.h"
#include "net/messages/SendMsgRewards.h"
#include "server/RequestLog.h"

namespace {

using nettest::CaseName;
using nettest::EventLog;
using nettest::NetFixture;
using zereziv::EventType;
namespace BackMsg = zereziv::BackMsg;

constexpr const char* kHeart = "/player/heart";

TEST_F(NetFixture, TheHeartbeatRunsAfterOneSecondAndThenEveryFortySeconds) {
    const auto account = LogIn();
    EventLog log({EventType::Heart});
    http().CallHeart();
    // Times are absolute, measured from CallHeart, and lie 0.1 seconds before and after the beats
    // due at 1, 41 and 81 seconds.
    struct Moment {
        double at;
        std::size_t beats;
    } moments[] = {{0.9, 0}, {1.1, 1}, {40.9, 1}, {41.1, 2}, {80.9, 2}, {81.1, 3}};
    double elapsed = 0.0;
    for (const auto& moment : moments) {
        // StepSeconds takes a distance, so the time already passed is subtracted: from 0.9 to 1.1
        // it steps 0.2.
        test().StepSeconds(moment.at - elapsed);
        elapsed = moment.at;
        ASSERT_TRUE(Settle());
        EXPECT_EQ(server().RequestCount(kHeart), moment.beats) << "at " << moment.at;
        EXPECT_EQ(log.Count("Heart "), moment.beats) << "at " << moment.at;
    }
    const auto beat = server().Requests(kHeart).back();
    // A beat has no body at all, unlike a Send without a record, whose body is the text null.
    EXPECT_EQ(beat.body, "");
    EXPECT_EQ(beat.headers, "pid=" + std::to_string(account.pid) + " " +
                                zereziv::server::RequestLog::TokenTag(account.token));
    auto reply = engine::json::FromJson<BackMsg::Heart>(log.LastReply(EventType::Heart));
    ASSERT_TRUE(reply) << reply.Error();
    EXPECT_EQ(reply.Value().code, 0);
    EXPECT_FALSE(reply.Value().data.empty());
}

TEST_F(NetFixture, TheHeartbeatGoesOutWhileAGuardedRequestIsInFlight) {
    LogIn();
    // The hang keeps the guarded request open, so the busy flag and both timers are in use when
    // the beat is sent.
    AddRule(R"({"path": "/player/sign", "action": "hang"})");
    http().Send(EventType::Sign, zereziv::SendMsg::Sign{}, true, true);
    const float rate = http().rateTimer;
    const float watchdog = http().requestTimer;
    http().SendHeart();
    EXPECT_TRUE(http().isBusy);
    // No time is stepped between the copies and these checks, so exact equality of the floats is a
    // fair test that the beat left them alone.
    EXPECT_EQ(http().rateTimer, rate);
    EXPECT_EQ(http().requestTimer, watchdog);
    // The beat must arrive while the server still holds the sign request; only then is the hang
    // released, since Settle needs every exchange to end.
    ASSERT_TRUE(ServerSaw(kHeart, 1));
    ASSERT_TRUE(ServerHolds("/player/sign"));
    server().control().ReleaseHangs();
    ASSERT_TRUE(Settle());
}

// A failed heartbeat raises RequestError alone.
struct HeartFailure {
    std::string name;
    std::string rule;

    friend void PrintTo(const HeartFailure& row, std::ostream* out) { *out << row.name; }
};

class HeartFailureTest : public NetFixture, public ::testing::WithParamInterface<HeartFailure> {};

TEST_P(HeartFailureTest, GivesOnlyRequestError) {
    LogIn();
    AddRule(GetParam().rule);
    EventLog log({EventType::Heart});
    http().SendHeart();
    ASSERT_TRUE(Settle());
    // The log also records error events, so a size of one rules out the AdsRewardError that a
    // failed Send raises first.
    ASSERT_EQ(log.size(), 1u) << ::testing::PrintToString(log.lines());
    EXPECT_TRUE(log.lines()[0].starts_with("RequestError ")) << log.lines()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Heart, HeartFailureTest,
    ::testing::Values(HeartFailure{"Http500",
                                   R"({"path": "/player/heart", "action": "status", "value": 500})"},
                      HeartFailure{"DroppedConnection", R"({"path": "/player/heart", "action": "drop"})"}),
    CaseName());

TEST_F(NetFixture, StopHeartEndsTheScheduleAndTheBeatInFlight) {
    LogIn();
    AddRule(R"({"path": "/player/heart", "action": "hang"})");
    EventLog log({EventType::Heart});
    http().CallHeart();
    test().StepSeconds(1.1);
    // The beat has to be at the server before StopHeart, or the test would cover only the schedule
    // and not the open request.
    ASSERT_TRUE(ServerHolds(kHeart));
    EXPECT_EQ(http().RequestsInFlight(), 1u);
    http().StopHeart();
    EXPECT_EQ(http().RequestsInFlight(), 0u);
    server().control().ReleaseHangs();
    ASSERT_TRUE(ServerSaw(kHeart, 1));
    // This reaches 82.1 seconds after CallHeart, past the beats that would have been due at 41 and
    // 81. The empty log shows that the abandoned beat gives neither a reply nor an error.
    test().StepSeconds(81.0);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server().RequestCount(kHeart), 1u);
    EXPECT_EQ(log.size(), 0u);
}

// The second call at 0.5 seconds moves the first beat from 1.0 to 1.5. At 1.4 seconds nothing has
// been sent, and at 1.6 there is exactly one beat.
TEST_F(NetFixture, CallingTheHeartbeatAgainRestartsItsSchedule) {
    LogIn();
    http().CallHeart();
    test().StepSeconds(0.5);
    http().CallHeart();
    test().StepSeconds(0.9);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server().RequestCount(kHeart), 0u) << "the first schedule's beat at 1 s is gone";
    test().StepSeconds(0.2);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server().RequestCount(kHeart), 1u);
}

} // namespace
