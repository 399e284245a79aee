// 32 clients against a server in a child process, killed with SIGKILL in the middle of the load and started
// again on the same database. The short form runs with the suite; the long one, 30 s of load, is disabled:
//   zereziv_server_tests --gtest_also_run_disabled_tests --gtest_filter='*LoadKillAndRestart*'

#include "ChildServer.h"
#include "ServerHarness.h"
#include "TempFolder.h"

#include "server/Db.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace zereziv::server::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kClients = 32;
// Each client plays several players in turn, so that no player passes the limit of requests a second.
constexpr int kPlayersPerClient = 8;

struct Player {
    std::int32_t pid = 0;
    std::string token;
};

struct Tally {
    std::mutex mutex;
    std::vector<double> latenciesMs;
    // Acknowledged advert reports per player: each adds one to the player's stored count.
    std::map<std::int32_t, std::int64_t> reports;
    std::atomic<std::int64_t> requests{0};
    // Answered, but not with success.
    std::atomic<std::int64_t> refused{0};
    // Clients whose connection failed.
    std::atomic<std::int64_t> transportErrors{0};
};

const std::vector<std::pair<std::string, std::string>> kSessionCycle = {
    {"/player/heart", ""},
    {"/email/list", "{}"},
    {"/task/list", "{}"},
    {"/order/list", "{}"},
    {"/player/wishInfo", "{}"},
    {"/player/prizeWheels", "{}"},
    {"/player/ranking", R"({"page":1})"},
    {"/report/ad", "null"},
    {"/player/save", R"({"type":0,"id":1,"data":{"param1":[],"param2":null,"param3":null}})"},
    {"/restaurant/info", "{}"},
    {"/restaurant/orderFood", R"({"tableType":7,"foodId":1})"},
    {"/report/ad", R"({"type":1})"},
};

// Logs its players in and cycles through a session's requests until the deadline or a transport error,
// timing every request, the logins included.
void RunClient(int port, Clock::time_point until, Tally& tally, std::vector<Player>& players) {
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(10, 0);
    std::vector<double> latencies;
    std::map<std::int32_t, std::int64_t> reports;
    auto timed = [&](auto send) {
        auto sent = Clock::now();
        auto reply = send();
        if (reply) {
            latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
            ++tally.requests;
        } else {
            ++tally.transportErrors;
        }
        return reply;
    };
    bool connected = true;
    for (auto& player : players) {
        auto reply = timed([&] {
            return client.Post("/game//player/login",
                               fmt::format(R"({{"country":"France","pid":{},"platform":"android",)"
                                           R"("channel":"Foreign_Google_Android"}})",
                                           player.pid),
                               "application/json;charset=UTF-8");
        });
        if (!reply) {
            connected = false;
            break;
        }
        auto tree = nlohmann::json::parse(reply->body, nullptr, false);
        if (ServerHarness::CodeOf({reply->status, reply->body, {}, {}}) != 0) {
            ++tally.refused;
            continue;
        }
        player = {tree["data"]["pid"].get<std::int32_t>(), tree["data"]["token"].get<std::string>()};
    }
    for (std::size_t n = 0; connected && Clock::now() < until; ++n) {
        const auto& player = players[n % players.size()];
        const auto& [path, body] = kSessionCycle[(n / players.size()) % kSessionCycle.size()];
        auto reply = timed([&] {
            return client.Post("/game/" + path, {{"token", player.token}, {"pid", std::to_string(player.pid)}},
                               body, "application/json;charset=UTF-8");
        });
        if (!reply) {
            break;
        }
        if (path == "/report/ad" && reply->body == R"({"code":0})") {
            ++reports[player.pid];
        } else if (reply->status != 200 || reply->body.substr(0, 9) != R"({"code":0)") {
            ++tally.refused;
        }
    }
    std::lock_guard lock(tally.mutex);
    tally.latenciesMs.insert(tally.latenciesMs.end(), latencies.begin(), latencies.end());
    for (auto [pid, count] : reports) {
        tally.reports[pid] += count;
    }
}

std::map<std::int32_t, std::int64_t> StoredReports(const std::string& file) {
    Db db = Db::Open(file);
    std::map<std::int32_t, std::int64_t> stored;
    db.Transact([&] {
        EXPECT_EQ(db.Check(), "ok");
        auto select = db.Prepare("SELECT pid, SUM(count) FROM ad_reports GROUP BY pid");
        while (select.Step()) {
            stored[static_cast<std::int32_t>(select.Int(0))] = select.Int(1);
        }
    });
    return stored;
}

void Load(int port, Clock::duration length, Tally& tally, std::vector<std::vector<Player>>& players,
          const std::function<void()>& during = {}) {
    auto until = Clock::now() + length;
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back(RunClient, port, until, std::ref(tally),
                             std::ref(players[static_cast<std::size_t>(c)]));
    }
    if (during) {
        during();
    }
    for (auto& client : clients) {
        client.join();
    }
}

// Load for length with a kill -9 halfway; then a start on the same database and a second of load.
// Every request that was answered took less than maxLatencyMs.
void LoadKillAndRestart(std::chrono::seconds length, double maxLatencyMs) {
    TempFolder folder;
    const std::string db = (folder.path() / "load.db").string();
    std::vector<std::vector<Player>> players(kClients, std::vector<Player>(kPlayersPerClient));

    auto first = ChildServer::Start(db);
    Tally load;
    auto started = Clock::now();
    Load(first.port, length, load, players, [&] {
        std::this_thread::sleep_until(started + std::chrono::milliseconds(length) / 2);
        first.Kill();
    });
    ASSERT_FALSE(load.latenciesMs.empty());
    std::sort(load.latenciesMs.begin(), load.latenciesMs.end());
    double seconds = std::chrono::duration<double>(length).count() / 2;
    std::printf("load: %d clients, %lld requests in %.1f s until the kill: %.0f requests/s, 99th percentile "
                "%.2f ms, maximum %.2f ms\n",
                kClients, static_cast<long long>(load.requests.load()), seconds,
                static_cast<double>(load.requests.load()) / seconds,
                load.latenciesMs[load.latenciesMs.size() * 99 / 100], load.latenciesMs.back());
    EXPECT_EQ(load.refused.load(), 0);
    EXPECT_LT(load.latenciesMs.back(), maxLatencyMs);

    // What was acknowledged is stored, and at most the one request in flight per client more.
    auto stored = StoredReports(db);
    std::int64_t extra = 0;
    for (auto [pid, count] : load.reports) {
        EXPECT_GE(stored[pid], count) << pid;
    }
    for (auto [pid, count] : stored) {
        extra += count - (load.reports.count(pid) ? load.reports.at(pid) : 0);
    }
    EXPECT_GE(extra, 0);
    EXPECT_LE(extra, kClients);

    // The server starts again on the same database and the players go on.
    auto second = ChildServer::Start(db);
    Tally after;
    Load(second.port, std::chrono::seconds(1), after, players);
    second.Kill();
    EXPECT_EQ(after.refused.load(), 0);
    EXPECT_EQ(after.transportErrors.load(), 0);
    EXPECT_GT(after.requests.load(), 0);
    auto storedAfter = StoredReports(db);
    for (auto [pid, count] : after.reports) {
        EXPECT_GE(storedAfter[pid], stored[pid] + count) << pid;
    }
}

// Requests wait for each other only at the database, a few milliseconds each under the sanitizers; a client
// starved of a worker used to wait 5 s and more.
constexpr double kMaxLatencyMs = 3000.0;

TEST(LoadKillAndRestartTest, ThirtyTwoClientsForFiveSeconds) {
    LoadKillAndRestart(std::chrono::seconds(5), kMaxLatencyMs);
}

TEST(DISABLED_LoadKillAndRestartTest, ThirtyTwoClientsForThirtySeconds) {
    LoadKillAndRestart(std::chrono::seconds(30), kMaxLatencyMs);
}

} // namespace
} // namespace zereziv::server::test
