/*
 * Runs a server in process on a loopback port and has four threads post 25000 requests each to it,
 * with bodies altered by a mutator. Each thread keeps its own HTTP client, sixteen logged-in
 * players and a private tally of answer codes, which it merges under a mutex once its loop is
 * over; the manual clock and two atomic counters are shared while the threads run. Every reply has
 * to pass Acceptable. After the join the test checks the totals, that codes 0 and 1 both came up
 * often, and that the database check still says "ok".
 */
#include "tests/fuzz/Mutator.h"
#include "tests/server/GoldenBodies.h"

#include "server/Config.h"
#include "server/Content.h"
#include "server/Db.h"
#include "server/ManualClock.h"
#include "server/Rng.h"
#include "server/Router.h"
#include "server/Server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <atomic>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zereziv::server::test {
namespace {

constexpr std::int64_t kStart = 1772445600;
constexpr int kClients = 4;
constexpr int kRequestsPerClient = 25000;
constexpr int kPlayersPerClient = 16;

// Climbs two levels from the test data directory: /repo/tests/data gives /repo/data/content. A
// trailing slash in the macro would use up one of the two steps.
std::filesystem::path Fixture() {
    return std::filesystem::path(ZZ_TEST_DATA_DIR).parent_path().parent_path() / "data" / "content";
}

using fuzz::Mutator;

struct Player {
    std::int32_t pid = 0;
    std::string token;
};

// The player keeps the pid and token of the reply, not the pid asked for. The doubled slash is
// what joining a base that ends in "/game/" to a path such as "/player/login" gives.
Player Login(httplib::Client& client, std::int32_t pid = 0) {
    auto reply = client.Post(
        "/game//player/login",
        fmt::format(
            R"({{"country":"France","pid":{},"platform":"android","channel":"Foreign_Google_Android"}})",
            pid),
        "application/json;charset=UTF-8");
    auto tree = nlohmann::json::parse(reply->body);
    return {tree["data"]["pid"].get<std::int32_t>(), tree["data"]["token"].get<std::string>()};
}

// An acceptable answer: a game reply (a JSON object whose first field is an integer code) with HTTP 200,
// or a transport-level refusal of the request as such (400 for a broken request, 404, 405, 413).
bool Acceptable(const httplib::Result& reply, int& code) {
    if (!reply) {
        return false;
    }
    // code is left untouched here, so the caller's -1 stands for every refusal of this sort.
    if (reply->status == 400 || reply->status == 404 || reply->status == 405 || reply->status == 413) {
        return true;
    }
    // ordered_json keeps the fields in the order they were sent, so begin() really is the first
    // one; plain json would sort them by name. With exceptions off, a broken body gives a
    // discarded value, which is_object() turns down before begin() is looked at.
    auto tree = nlohmann::ordered_json::parse(reply->body, nullptr, false);
    if (reply->status != 200 || !tree.is_object() || tree.empty() || tree.begin().key() != "code" ||
        !tree.begin()->is_number_integer()) {
        return false;
    }
    code = tree["code"].get<int>();
    return true;
}

TEST(MutatedBodiesTest, EveryPathAnswersAHundredThousandMutatedBodiesWithoutHarm) {
    ManualClock clock(kStart);
    Rng rng(11);
    Server server(Config{}, Content::Load(Fixture()), Db::Open(":memory:"), clock, rng);
    const int port = server.Start("127.0.0.1", 0);

    std::vector<std::string> paths;
    for (const auto& route : Router::All()) {
        paths.emplace_back(route.path);
    }
    std::atomic<int> sent{0};
    std::atomic<int> bad{0};
    std::mutex codesMutex;
    std::map<int, int> codes;
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        // c is copied because the loop goes on changing it while the thread runs; the rest is
        // captured by reference and outlives the threads, which are joined below.
        clients.emplace_back([&, c] {
            Mutator mutator(1000 + static_cast<std::uint64_t>(c));
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            std::vector<Player> players;
            for (int i = 0; i < kPlayersPerClient; ++i) {
                players.push_back(Login(client));
            }
            std::map<int, int> seen;
            for (int n = 0; n < kRequestsPerClient; ++n) {
                // The players take turns, and the reference lets a later login replace the player
                // in its slot.
                auto& player = players[static_cast<std::size_t>(n) % players.size()];
                const auto& golden = kGolden[mutator.Below(std::size(kGolden))];
                // Mostly golden paths with mutated bodies; sometimes any path, or a path spelled wrong.
                std::string path = golden.path;
                std::size_t pick = mutator.Below(20);
                // About one request in twenty goes to any route with a body meant for another, and
                // one in twenty gets a changed letter.
                if (pick == 0) {
                    path = paths[mutator.Below(paths.size())];
                } else if (pick == 1) {
                    // The first character is never picked. Flipping bit 0x20 switches the case of
                    // an ASCII letter, so 'l' (0x6C) becomes 'L' (0x4C); when the pick is no
                    // letter the path stays right.
                    auto& letter = path[1 + mutator.Below(path.size() - 1)];
                    if (std::isalpha(static_cast<unsigned char>(letter)) != 0) {
                        letter = static_cast<char>(letter ^ 0x20);
                    }
                }
                httplib::Headers headers;
                bool ownSession = mutator.Below(10) != 0;
                if (ownSession) {
                    headers = {{"token", player.token}, {"pid", std::to_string(player.pid)}};
                } else if (mutator.Below(2) == 0) {
                    // Of the tenth without their own session, half carry a token cut to 0 to 32
                    // characters and the next pid, and the other half carry no session headers at
                    // all.
                    headers = {{"token", player.token.substr(0, mutator.Below(33))},
                               {"pid", std::to_string(player.pid + 1)}};
                }
                auto reply = client.Post("/game/" + path, headers, mutator.Mutate(golden.body),
                                         "application/json;charset=UTF-8");
                int code = -1;
                if (!Acceptable(reply, code)) {
                    // The atomic increment hands each failure its own number, so at most five are
                    // printed across all threads while bad still counts the rest.
                    if (++bad <= 5) {
                        ADD_FAILURE() << path << ": "
                                      << (reply ? fmt::format("{} {}", reply->status, reply->body)
                                                : httplib::to_string(reply.error()));
                    }
                    // Drops the connection, so that the next request starts on a new one.
                    client.stop();
                }
                ++seen[code];
                ++sent;
                // After a logout the player logs in again, so that its requests stay meaningful.
                if (code == 3 && ownSession) {
                    player = Login(client, player.pid);
                }
                // The rate limit counts per second of the manual clock.
                if (n % (kPlayersPerClient * 20) == 0) {
                    clock.Advance(1);
                }
            }
            std::lock_guard lock(codesMutex);
            for (auto [code, count] : seen) {
                codes[code] += count;
            }
        });
    }
    for (auto& client : clients) {
        client.join();
    }
    std::string summary;
    for (auto [code, count] : codes) {
        summary += fmt::format(" {}:{}", code, count);
    }
    std::printf("%d mutated requests; answers by code (-1 transport level):%s\n", sent.load(),
                summary.c_str());
    EXPECT_EQ(sent.load(), kClients * kRequestsPerClient);
    EXPECT_EQ(bad.load(), 0);
    // The game's own replies and refusals both occur.
    EXPECT_GT(codes[0], 1000);
    // operator[] gives 0 for a code that never came, so a missing code fails the check like a rare
    // one.
    EXPECT_GT(codes[1], 1000);
    EXPECT_EQ(server.CheckDatabase(), "ok");
    server.Stop();
}

} // namespace
} // namespace zereziv::server::test
