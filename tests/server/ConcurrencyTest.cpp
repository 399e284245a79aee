/*
 * Runs eight client threads against one in-process server, each logging in and then sending twenty
 * heartbeats with its own session. Totals are checked only after every thread has joined.
 */
#include "ServerHarness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace zereziv::server::test {
namespace {

TEST(ConcurrencyTest, ClientsSideBySideEachKeepTheirOwnSession) {
    ServerHarness harness;
    constexpr int kClients = 8;
    constexpr int kBeats = 20;
    std::atomic<int> failures{0};
    std::vector<Session> sessions(kClients);
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.emplace_back([&, i] {
            // The vector has its full size before the threads start and each writes only its own
            // element, so no lock is needed.
            sessions[static_cast<std::size_t>(i)] = harness.Login();
            for (int beat = 0; beat < kBeats; ++beat) {
                auto reply = harness.Game("/player/heart", "", sessions[static_cast<std::size_t>(i)]);
                failures += ServerHarness::CodeOf(reply) == 0 ? 0 : 1;
            }
        });
    }
    for (auto& client : clients) {
        client.join();
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(harness.server().journal().Count("login"), static_cast<std::size_t>(kClients));
    EXPECT_EQ(harness.server().CheckDatabase(), "ok");
}

} // namespace
} // namespace zereziv::server::test
