// A long test, disabled in the default run: 32 clients for 30 s against a server in a child process,
// then a kill -9 during a second run and a start on the same database. Run it with
//   zereziv_server_tests --gtest_also_run_disabled_tests --gtest_filter='*LoadAndRestart*'

#include "ServerHarness.h"
#include "TempFolder.h"

#include "server/Content.h"
#include "server/Db.h"
#include "server/SystemClock.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace zereziv::server::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kClients = 32;
// Each client plays several players in turn, so that no player passes the limit of requests a second.
constexpr int kPlayersPerClient = 8;

// A server over the database file in a child process; its port comes back through a pipe.
struct ChildServer {
    pid_t process = 0;
    int port = 0;
};

ChildServer StartChild(const std::string& db) {
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    pid_t process = fork();
    if (process == 0) {
        close(pipeEnds[0]);
        SystemClock clock;
        Rng rng(5);
        Server server(Config{}, Content::Load(ContentFolder()), Db::Open(db), clock, rng);
        int port = server.Start("127.0.0.1", 0);
        if (write(pipeEnds[1], &port, sizeof port) != static_cast<ssize_t>(sizeof port)) {
            _exit(3);
        }
        while (true) {
            pause();
        }
    }
    close(pipeEnds[1]);
    ChildServer child{process, 0};
    EXPECT_EQ(read(pipeEnds[0], &child.port, sizeof child.port), static_cast<ssize_t>(sizeof child.port));
    close(pipeEnds[0]);
    return child;
}

void Kill(const ChildServer& child) {
    kill(child.process, SIGKILL);
    int status = 0;
    waitpid(child.process, &status, 0);
}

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
    std::atomic<std::int64_t> failures{0};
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

// Logs its players in and cycles through a session's requests until the deadline or a transport error.
void RunClient(int port, Clock::time_point until, Tally& tally, std::vector<Player>& players) {
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(10, 0);
    for (auto& player : players) {
        auto reply = client.Post("/game//player/login",
                                 fmt::format(R"({{"country":"France","pid":{},"platform":"android",)"
                                             R"("channel":"Foreign_Google_Android"}})",
                                             player.pid),
                                 "application/json;charset=UTF-8");
        if (!reply) {
            return;
        }
        auto tree = nlohmann::json::parse(reply->body);
        player = {tree["data"]["pid"].get<std::int32_t>(), tree["data"]["token"].get<std::string>()};
    }
    std::vector<double> latencies;
    std::map<std::int32_t, std::int64_t> reports;
    for (std::size_t n = 0; Clock::now() < until; ++n) {
        const auto& player = players[n % players.size()];
        const auto& [path, body] = kSessionCycle[(n / players.size()) % kSessionCycle.size()];
        auto sent = Clock::now();
        auto reply =
            client.Post("/game/" + path, {{"token", player.token}, {"pid", std::to_string(player.pid)}}, body,
                        "application/json;charset=UTF-8");
        if (!reply) {
            ++tally.failures;
            break;
        }
        latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        ++tally.requests;
        if (path == "/report/ad" && reply->body == R"({"code":0})") {
            ++reports[player.pid];
        } else if (reply->status != 200 || reply->body.substr(0, 9) != R"({"code":0)") {
            ++tally.failures;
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
        auto select = db.Prepare("SELECT pid, SUM(count) FROM ad_reports GROUP BY pid");
        while (select.Step()) {
            stored[static_cast<std::int32_t>(select.Int(0))] = select.Int(1);
        }
        EXPECT_EQ(db.Check(), "ok");
    });
    return stored;
}

void Load(int port, std::chrono::seconds length, Tally& tally, std::vector<std::vector<Player>>& players,
          std::function<void()> during = {}) {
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

TEST(DISABLED_LoadAndRestartTest, ThirtyTwoClientsThenAKillDuringTheLoad) {
    TempFolder folder;
    const std::string db = (folder.path() / "load.db").string();
    std::vector<std::vector<Player>> players(kClients, std::vector<Player>(kPlayersPerClient));

    // 30 s of load; every acknowledged report must be stored.
    auto first = StartChild(db);
    Tally load;
    auto started = Clock::now();
    Load(first.port, std::chrono::seconds(30), load, players);
    double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    Kill(first);
    std::sort(load.latenciesMs.begin(), load.latenciesMs.end());
    ASSERT_FALSE(load.latenciesMs.empty());
    double p99 = load.latenciesMs[load.latenciesMs.size() * 99 / 100];
    std::printf("load: %d clients, %lld requests in %.1f s: %.0f requests/s, 99th percentile %.2f ms, %lld "
                "failures\n",
                kClients, static_cast<long long>(load.requests.load()), seconds,
                static_cast<double>(load.requests.load()) / seconds, p99,
                static_cast<long long>(load.failures.load()));
    EXPECT_EQ(load.failures.load(), 0);
    EXPECT_EQ(StoredReports(db), load.reports);

    // A second run killed with SIGKILL after about five seconds' worth of requests: what was acknowledged is
    // there, and at most one request in flight per client more.
    auto second = StartChild(db);
    Tally killed;
    const std::int64_t killAt = load.requests.load() / 6;
    Load(second.port, std::chrono::seconds(30), killed, players, [&] {
        while (killed.requests.load() < killAt) {
            std::this_thread::yield();
        }
        Kill(second);
    });
    auto stored = StoredReports(db);
    std::int64_t acknowledged = 0;
    std::int64_t extra = 0;
    for (auto [pid, count] : killed.reports) {
        auto before = load.reports.count(pid) ? load.reports.at(pid) : 0;
        EXPECT_GE(stored[pid], before + count) << pid;
        acknowledged += count;
    }
    for (auto [pid, count] : stored) {
        auto expected = (load.reports.count(pid) ? load.reports.at(pid) : 0) +
                        (killed.reports.count(pid) ? killed.reports.at(pid) : 0);
        extra += count - expected;
    }
    std::printf(
        "kill -9 after %lld requests: %lld reports acknowledged, %lld more stored whose replies were lost\n",
        static_cast<long long>(killAt), static_cast<long long>(acknowledged), static_cast<long long>(extra));
    EXPECT_GE(extra, 0);
    EXPECT_LE(extra, kClients);

    // The server starts again on the same database and the players go on.
    auto third = StartChild(db);
    Tally after;
    Load(third.port, std::chrono::seconds(1), after, players);
    Kill(third);
    EXPECT_EQ(after.failures.load(), 0);
    EXPECT_GT(after.requests.load(), 0);
}

} // namespace
} // namespace zereziv::server::test
