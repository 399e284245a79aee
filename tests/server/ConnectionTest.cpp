#include "RawConnection.h"
#include "ServerHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace zereziv::server::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string kLogin =
    R"({"country":"France","pid":0,"platform":"android","channel":"Foreign_Google_Android"})";

std::string Login() {
    return PostRequest("/game//player/login",
                       "Content-Type: application/json;charset=UTF-8\r\nContent-Length: " +
                           std::to_string(kLogin.size()) + "\r\n",
                       kLogin);
}

// A request whose header never ends.
constexpr const char* kTrickle = "POST /game//player/heart HTTP/1.1\r\nHost: 127.0.0.1\r\n";

ConnectionLimits Limits(std::size_t workers) {
    ConnectionLimits limits;
    limits.workers = workers;
    return limits;
}

TEST(ConnectionTest, IdleKeepAliveConnectionsHoldNoWorker) {
    ServerHarness harness({}, ":memory:", Limits(2));
    std::vector<std::unique_ptr<RawConnection>> connections;
    for (int i = 0; i < 8; ++i) {
        connections.push_back(std::make_unique<RawConnection>(harness.port()));
        ASSERT_TRUE(connections.back()->Send(Login()));
        ASSERT_EQ(connections.back()->ReadReply().status, 200) << i;
    }
    // All eight stay open and idle; each is answered again on its own connection.
    for (auto it = connections.rbegin(); it != connections.rend(); ++it) {
        ASSERT_TRUE((*it)->Send(Login()));
        EXPECT_EQ((*it)->ReadReply().status, 200);
    }
}

TEST(ConnectionTest, AnIdleConnectionIsClosedAfterTheIdleTimeout) {
    ConnectionLimits limits;
    limits.idleTimeout = 200ms;
    ServerHarness harness({}, ":memory:", limits);
    RawConnection connection(harness.port());
    ASSERT_TRUE(connection.Send(Login()));
    auto reply = connection.ReadReply();
    ASSERT_EQ(reply.status, 200);
    EXPECT_TRUE(connection.ClosedByServer(10s));
}

TEST(ConnectionTest, ASlowSenderLosesItsConnectionAtTheRequestDeadline) {
    ConnectionLimits limits;
    limits.requestDeadline = 300ms;
    ServerHarness harness({}, ":memory:", limits);
    RawConnection slow(harness.port());
    ASSERT_TRUE(slow.Send(kTrickle));
    EXPECT_TRUE(slow.ClosedByServer(10s));
    harness.Login();
}

TEST(ConnectionTest, SlowSendersLeaveOthersTheirTurn) {
    ServerHarness harness;
    // More than httplib's own pool has workers on most machines (one fewer than the cores, at least 8),
    // each holding its connection with a header that never ends.
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 16; ++i) {
        slow.push_back(std::make_unique<RawConnection>(harness.port()));
        ASSERT_TRUE(slow.back()->Send(kTrickle));
    }
    std::vector<double> latencies;
    for (int i = 0; i < 5; ++i) {
        RawConnection fresh(harness.port());
        auto sent = Clock::now();
        ASSERT_TRUE(fresh.Send(Login()));
        ASSERT_EQ(fresh.ReadReply(5s).status, 200);
        latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
    }
    std::sort(latencies.begin(), latencies.end());
    // Starved, a fresh request would wait for a slow sender's deadline (10 s). The median is held to the
    // goal of 100 ms; the slowest may meet a loaded machine.
    EXPECT_LT(latencies[2], 100.0);
    EXPECT_LT(latencies.back(), 1000.0);
}

} // namespace
} // namespace zereziv::server::test
