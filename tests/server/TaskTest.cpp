/*
 * Follows tasks and timed orders through a player's day, with the harness clock standing in for
 * real time. Longer sessions are written as lists of steps that Play sends in order, each one
 * building on the state left by those before it. Task tests cover counting, claiming and the reset
 * on a new day; the order test covers the countdown, the claim and the replacement. Rewards in
 * replies are new totals, not amounts added.
 */
#include "ServerHarness.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zereziv::server::test {
namespace {

// The two null parameters are written out because a save with a missing key is refused.
const std::string kSaveOutfit = R"({"type":0,"id":1,"data":{"param1":[],"param2":null,"param3":null}})";

// One step of a scripted session: wait, send, and compare the reply with the literal text ("" skips the
// comparison, "=CODE" compares the code only).
struct Step {
    // Seconds to move the clock before sending; 0 keeps both the clock and the session as they
    // are.
    std::int64_t wait;
    std::string path;
    std::string body;
    std::string reply;
};

// Runs the steps in order and goes on after a mismatch, so one run can report several. The session
// is taken by reference because a wait replaces it, and the caller needs the current one for its
// later requests.
void Play(ServerHarness& harness, Session& session, const std::vector<Step>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        if (step.wait > 0) {
            harness.clock().Advance(step.wait);
            session = harness.Login(session.pid);
        }
        auto reply = harness.Game(step.path, step.body, session);
        // Has to come before front(), which is undefined on an empty string.
        if (step.reply.empty()) {
            continue;
        }
        // A JSON reply cannot start with "=", so the mark is unambiguous: "=0" becomes the
        // expected code 0.
        if (step.reply.front() == '=') {
            EXPECT_EQ(ServerHarness::CodeOf(reply), std::stoi(step.reply.substr(1)))
                << "step " << i << ": " << reply.body;
        } else {
            EXPECT_EQ(reply.body, step.reply) << "step " << i << " " << step.path;
        }
    }
}

TEST(TaskTest, ANewPlayerHasEveryTaskAtZero) {
    ServerHarness harness;
    auto session = harness.Login();
    auto tasks = harness.Data("/task/list", "{}", session)["tasks"];
    ASSERT_EQ(tasks.size(), 8u);
    // dump() sorts the keys, so this checks the values but not their order on the wire.
    EXPECT_EQ(tasks[0].dump(), R"({"eventTarget":0,"id":1,"name":"71001","presentCount":0,"reward":"1*200",)"
                               R"("status":0,"targetValue":1})");
    // The raw body shows the order in which the keys are really sent, with id first. The beginning
    // is enough, as it holds the whole first task.
    auto text = harness.Game("/task/list", "{}", session).body;
    const std::string start =
        R"({"code":0,"data":{"tasks":[{"id":1,"name":"71001","eventTarget":0,"presentCount":0,)"
        R"("targetValue":1,"reward":"1*200","status":0},{"id":2,)";
    EXPECT_EQ(text.substr(0, start.size()), start);
}

TEST(TaskTest, EventsCountTowardsTasksWhichAreClaimedOnce) {
    ServerHarness harness;
    auto session = harness.Login();
    // The likes need a second player as their target.
    auto other = harness.Login();
    ASSERT_EQ(harness.Code("/player/upPicture", R"({"data":[]})", other), 0);
    std::string like = fmt::format(R"({{"otherId":{},"ticket":1}})", other.pid);
    // The first claim comes too early and gets 22. The save then finishes task 1, which turns
    // heartbeat entry 3 to true, and its 200 gold makes 1200 of the starting 1000. A repeated
    // claim gets 21 and an unknown id 20. Task 3 is still refused after two likes and pays after
    // the third.
    Play(harness, session,
         {
             {0, "/task/reward", R"({"id":1})", R"({"code":22})"},
             {0, "/player/heart", "",
              R"({"code":0,"data":[{"type":1,"status":true},{"type":2,"status":true},)"
              R"({"type":3,"status":false},{"type":4,"status":true}]})"},
             {0, "/player/save", kSaveOutfit, "=0"},
             {0, "/player/heart", "",
              R"({"code":0,"data":[{"type":1,"status":true},{"type":2,"status":true},)"
              R"({"type":3,"status":true},{"type":4,"status":true}]})"},
             {0, "/task/reward", R"({"id":1})",
              R"({"code":0,"data":{"reward":[{"itemType":1,"param":1200}],"id":1}})"},
             {0, "/task/reward", R"({"id":1})", R"({"code":21})"},
             {0, "/task/reward", R"({"id":99})", R"({"code":20})"},
             // Three likes for task 3.
             {0, "/player/like", like, "=0"},
             {0, "/player/like", like, "=0"},
             {0, "/task/reward", R"({"id":3})", R"({"code":22})"},
             {0, "/player/like", like, "=0"},
             {0, "/task/reward", R"({"id":3})",
              R"({"code":0,"data":{"reward":[{"itemType":2,"param":8}],"id":3}})"},
             {0, "/shop/buy", R"({"packageId":"7"})", "=0"},
             {0, "/task/update", "{}", R"({"code":0})"},
         });
    auto tasks = harness.Data("/task/list", "{}", session)["tasks"];
    // Status 0 is unfinished, 1 is finished and waiting for its claim, 2 is claimed.
    EXPECT_EQ(tasks[0]["status"], 2);
    EXPECT_EQ(tasks[0]["presentCount"], 1);
    EXPECT_EQ(tasks[2]["status"], 2);
    EXPECT_EQ(tasks[2]["presentCount"], 3);
    EXPECT_EQ(tasks[6]["status"], 1);
    // A new day starts the daily tasks again and keeps the others.
    harness.clock().Advance(86400);
    session = harness.Login(session.pid);
    tasks = harness.Data("/task/list", "{}", session)["tasks"];
    EXPECT_EQ(tasks[0]["status"], 0);
    EXPECT_EQ(tasks[0]["presentCount"], 0);
    EXPECT_EQ(tasks[6]["status"], 1);
}

TEST(TimedOrderTest, OrdersRunOutAreClaimedAndAreReplacedAfterTheGap) {
    ServerHarness harness;
    // The login order matters. Order ids run across players, so this one gets 1 and 2, the other
    // player holds 3, and the next order made is 5.
    auto session = harness.Login();
    auto other = harness.Login();
    // Both texts stop before time and status, the two parts that change during the test.
    const std::string first = R"({"id":1,"title":"72001","desc":"72101","reward":"1*300",)";
    const std::string second = R"({"id":2,"title":"72002","desc":"72102","reward":"0*5;1*100",)";
    // Waits add up. At 1800 seconds order 1 is ready and pays 300 gold, making 1300. At 2400 order
    // 5 joins the list, where order 1 stays with status 2. At 3600 order 2 is ready, and its
    // tripled reward gives 50 + 15 = 65 diamonds and 1300 + 300 = 1600 gold. A claim type of 2
    // gets 1.
    Play(
        harness, session,
        {
            {0, "/order/list", "{}",
             R"({"code":0,"data":{"orders":[)" + first + R"("time":1800,"status":0},)" + second +
                 R"("time":3600,"status":0}]}})"},
            {0, "/order/reward", R"({"id":1,"type":0})", R"({"code":22})"},
            // Order 3 is the other player's.
            {0, "/order/reward", R"({"id":3,"type":0})", R"({"code":20})"},
            {1799, "/order/reward", R"({"id":1,"type":0})", R"({"code":22})"},
            {1, "/order/list", "{}",
             R"({"code":0,"data":{"orders":[)" + first + R"("time":0,"status":1},)" + second +
                 R"("time":1800,"status":0}]}})"},
            {0, "/order/reward", R"({"id":1,"type":0})",
             R"({"code":0,"data":{"reward":[{"itemType":1,"param":1300}],"id":1}})"},
            {0, "/order/reward", R"({"id":1,"type":0})", R"({"code":21})"},
            {0, "/order/list", "{}",
             R"({"code":0,"data":{"orders":[)" + first + R"("time":0,"status":2},)" + second +
                 R"("time":1800,"status":0}]}})"},
            // After the gap the next template takes the claimed order's place.
            {600, "/order/list", "{}",
             R"({"code":0,"data":{"orders":[)" + first + R"("time":0,"status":2},)" + second +
                 R"("time":1200,"status":0},{"id":5,"title":"72003","desc":"72103",)"
                 R"("reward":"2*2","time":7200,"status":0}]}})"},
            // The claim after a video multiplies by the global "orderReward", 3.
            {1200, "/order/reward", R"({"id":2,"type":1})",
             R"({"code":0,"data":{"reward":[{"itemType":0,"param":65},{"itemType":1,"param":1600}],"id":2}})"},
            {0, "/order/reward", R"({"id":5,"type":2})", R"({"code":1})"},
        });
    // The other player claimed nothing, so no replacement was added to the two orders, though the
    // same hour has passed.
    other = harness.Login(other.pid);
    EXPECT_EQ(harness.Data("/order/list", "{}", other)["orders"].size(), 2u);
}

} // namespace
} // namespace zereziv::server::test
