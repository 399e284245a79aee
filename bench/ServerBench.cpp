// The local game server under keep-alive clients, in process on loopback: each client logs in once and then
// sends heartbeats, the cheapest request with a session, back to back for 30 s. Reported: requests/s and
// the 50th, 99th percentile and maximum latency in milliseconds. The goals are a maximum under 100 ms at 32
// clients and no request over 1 s at 256.
// Then a fresh request beside 14 slow senders, whose header never ends: its latency, with the goal 100 ms.
#include "server/Config.h"
#include "server/Content.h"
#include "server/Db.h"
#include "server/Rng.h"
#include "server/Server.h"
#include "server/SystemClock.h"
#include "tests/server/RawConnection.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace zereziv::server;
using Clock = std::chrono::steady_clock;

// Bounds the sending, not the whole run: the clients share one deadline, and a request begun just
// before it is still waited for.
constexpr auto kLength = std::chrono::seconds(30);
const std::string kLogin =
    R"({"country":"France","pid":0,"platform":"android","channel":"Foreign_Google_Android"})";
constexpr const char* kJson = "application/json;charset=UTF-8";

// Member order matters: clock and rng are built before the server that is given them and destroyed
// after it, and port comes last because Start needs the finished server. Port 0 asks the system
// for a free port, so clients must use the number Start returns.
struct LocalServer {
    SystemClock clock;
    Rng rng{1};
    Server server{Config{}, Content::Load(ZZ_RESOURCES_DIR), Db::Open(":memory:"), clock, rng};
    int port = server.Start("127.0.0.1", 0);
};

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Needs a non-empty vector in ascending order, since size() - 1 would wrap on an empty one. The
// index is rounded down: 200 samples at 50 percent give 200 * 50 / 100 = 100, the 101st smallest.
// The cap only matters at 100 percent, where 200 becomes 199.
double Percentile(const std::vector<double>& sorted, int percent) {
    return sorted[std::min(sorted.size() - 1, sorted.size() * static_cast<std::size_t>(percent) / 100)];
}

// Runs on a thread of its own. Only this thread writes latencies, so it needs no lock, while
// failed is shared by the clients and is atomic. A failure ends the client after counting it once;
// latencies already taken stay in the result.
void Heartbeats(int port, Clock::time_point until, std::vector<double>& latencies, std::atomic<int>& failed) {
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    // Without this, small packets could wait for earlier ones to be acknowledged, and that wait
    // would show up as server latency.
    client.set_tcp_nodelay(true);
    client.set_read_timeout(10, 0);
    auto login = client.Post("/game//player/login", kLogin, kJson);
    if (!login || login->status != 200) {
        ++failed;
        return;
    }
    auto data = nlohmann::json::parse(login->body)["data"];
    httplib::Headers session{{"token", data["token"].get<std::string>()},
                             {"pid", std::to_string(data["pid"].get<int>())}};
    while (Clock::now() < until) {
        auto sent = Clock::now();
        auto reply = client.Post("/game//player/heart", session, "", kJson);
        if (!reply || reply->status != 200) {
            ++failed;
            return;
        }
        latencies.push_back(Milliseconds(Clock::now() - sent));
    }
}

void BM_KeepAliveClients(benchmark::State& state) {
    const auto clients = static_cast<std::size_t>(state.range(0));
    LocalServer local;
    std::vector<double> all;
    std::atomic<int> failed{0};
    for (auto _ : state) {
        // Sized before the threads start and not resized after, so the references handed to them
        // stay valid.
        std::vector<std::vector<double>> latencies(clients);
        std::vector<std::thread> threads;
        auto started = Clock::now();
        for (std::size_t c = 0; c < clients; ++c) {
            threads.emplace_back(Heartbeats, local.port, started + kLength, std::ref(latencies[c]),
                                 std::ref(failed));
        }
        // Joining first makes the plain vectors ready to read without a lock.
        for (auto& thread : threads) {
            thread.join();
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - started).count());
        for (const auto& one : latencies) {
            all.insert(all.end(), one.begin(), one.end());
        }
    }
    // Percentile and back() both need at least one sample.
    if (all.empty()) {
        state.SkipWithError("no request was answered");
        return;
    }
    std::sort(all.begin(), all.end());
    // kIsRate divides by the time set above: 300000 answers in 30 s show as 10000.
    state.counters["requests/s"] = benchmark::Counter(static_cast<double>(all.size()), benchmark::Counter::kIsRate);
    state.counters["p50_ms"] = Percentile(all, 50);
    state.counters["p99_ms"] = Percentile(all, 99);
    state.counters["max_ms"] = all.back();
    state.counters["failed"] = failed.load();
}
BENCHMARK(BM_KeepAliveClients)->Arg(32)->Arg(128)->Arg(256)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_FreshRequestBesideSlowSenders(benchmark::State& state) {
    LocalServer local;
    std::vector<std::unique_ptr<zereziv::server::test::RawConnection>> slow;
    // The vector keeps all 14 connections open through the timed loop.
    for (int i = 0; i < 14; ++i) {
        slow.push_back(std::make_unique<zereziv::server::test::RawConnection>(local.port));
        slow.back()->Send("POST /game//player/heart HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    std::vector<double> latencies;
    for (auto _ : state) {
        // Started before the client exists, so the latency includes opening the connection.
        auto sent = Clock::now();
        httplib::Client client("127.0.0.1", local.port);
        auto reply = client.Post("/game//player/login", kLogin, kJson);
        if (!reply || reply->status != 200) {
            state.SkipWithError("the fresh request was not answered");
            return;
        }
        latencies.push_back(Milliseconds(Clock::now() - sent));
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["p50_ms"] = Percentile(latencies, 50);
    state.counters["max_ms"] = latencies.back();
}
BENCHMARK(BM_FreshRequestBesideSlowSenders)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
