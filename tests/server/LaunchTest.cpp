#include "ServerHarness.h"
#include "TempFolder.h"

#include "server/Content.h"
#include "server/Db.h"
#include "server/LaunchOptions.h"
#include "server/StartupError.h"

#include <gtest/gtest.h>

#include <vector>

namespace zereziv::server::test {
namespace {

LaunchOptions Parse(std::vector<std::string_view> arguments) {
    return LaunchOptions::Parse(arguments);
}

TEST(LaunchOptionsTest, ReadsEveryOption) {
    TempFolder folder;
    auto options = Parse({"--content", "res", "--db", "game.db", "--config", "tune.json", "--host", "::1",
                          "--port", "8080", "--port-file", "port.txt", "--seed", "18446744073709551615"});
    EXPECT_EQ(options.content, "res");
    EXPECT_EQ(options.db, "game.db");
    EXPECT_EQ(options.config, std::filesystem::path("tune.json"));
    EXPECT_EQ(options.host, "::1");
    EXPECT_EQ(options.port, 8080);
    EXPECT_EQ(options.portFile, std::filesystem::path("port.txt"));
    EXPECT_EQ(options.seed, 18446744073709551615u);
    EXPECT_FALSE(options.testControl);

    auto defaults = Parse({"--content", "res"});
    EXPECT_EQ(defaults.db, ":memory:");
    EXPECT_EQ(defaults.host, "127.0.0.1");
    EXPECT_EQ(defaults.port, 0);
    EXPECT_FALSE(defaults.seed);

    auto newFile = (folder.path() / "new.db").string();
    auto control = Parse({"--content", "res", "--db", newFile, "--test-control", "--test-key-file", "key"});
    EXPECT_TRUE(control.testControl);
    EXPECT_EQ(control.testKeyFile, std::filesystem::path("key"));
}

TEST(LaunchOptionsTest, RefusesWhatCouldExposeOrLosePlayers) {
    TempFolder folder;
    folder.Write("used.db", "not empty");
    folder.Write("empty.db", "");
    std::string used = (folder.path() / "used.db").string();
    std::string empty = (folder.path() / "empty.db").string();
    struct Case {
        std::vector<std::string_view> arguments;
        const char* reason;
    };
    for (const auto& c : std::vector<Case>{
             {{"--db", "x.db"}, "--content is required"},
             {{"--content", "res", "--host", "0.0.0.0"}, "only a loopback address"},
             {{"--content", "res", "--host", "192.168.0.10"}, "only a loopback address"},
             {{"--content", "res", "--port", "65536"}, "--port"},
             {{"--content", "res", "--port", "-1"}, "--port"},
             {{"--content", "res", "--seed", "x"}, "--seed"},
             {{"--content", "res", "--colour", "red"}, "unknown option --colour"},
             {{"--content"}, "--content: a value is missing"},
             {{"--content", "res", "--test-control"}, "go together"},
             {{"--content", "res", "--test-key-file", "k"}, "go together"},
             {{"--content", "res", "--db", used, "--test-control", "--test-key-file", "k"},
              "new, empty database"},
         }) {
        try {
            Parse(c.arguments);
            ADD_FAILURE() << "accepted: " << c.reason;
        } catch (const StartupError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
    EXPECT_TRUE(
        Parse({"--content", "res", "--db", empty, "--test-control", "--test-key-file", "k"}).testControl);
}

TEST(ServerStartTest, RefusesAnAddressOffLoopback) {
    ManualClock clock(kStartTime);
    Rng rng(1);
    Server server(Config{}, Content::Load(ContentFolder()), Db::Open(":memory:"), clock, rng);
    EXPECT_THROW(server.Start("0.0.0.0", 0), StartupError);
    EXPECT_GT(server.Start("127.0.0.1", 0), 0);
}

TEST(PersistenceTest, AccountsAndSessionsSurviveARestart) {
    TempFolder folder;
    std::string db = (folder.path() / "game.db").string();
    Session session;
    {
        ServerHarness harness(Config{}, db);
        session = harness.Login(0, "China");
        ASSERT_EQ(ServerHarness::CodeOf(harness.Game("/player/guide", "{}", session)), 0);
    }
    ServerHarness harness(Config{}, db);
    EXPECT_EQ(ServerHarness::CodeOf(harness.Game("/player/heart", "", session)), 0);
    auto again = harness.Game("/player/login",
                              "{\"country\":\"\",\"pid\":" + std::to_string(session.pid) +
                                  ",\"platform\":\"android\",\"channel\":\"Foreign_Google_Android\"}");
    EXPECT_NE(again.body.find("\"country\":\"China\""), std::string::npos) << again.body;
    EXPECT_NE(again.body.find("\"guide\":1,"), std::string::npos) << again.body;
    EXPECT_EQ(harness.server().CheckDatabase(), "ok");
}

TEST(PersistenceTest, ADatabaseOfANewerServerIsRefused) {
    TempFolder folder;
    std::string file = (folder.path() / "game.db").string();
    {
        Db db = Db::Open(file);
        db.Transact([&] { db.Exec("UPDATE meta SET value = '999' WHERE key = 'schema_version'"); });
    }
    EXPECT_THROW(Db::Open(file), std::runtime_error);
    EXPECT_EQ(Db::Open(":memory:").SchemaVersion(), 1);
}

TEST(TestControlTest, AnswersOnlyHoldersOfTheKey) {
    ManualClock clock(kStartTime);
    Rng rng(1);
    Server server(Config{}, Content::Load(ContentFolder()), Db::Open(":memory:"), clock, rng);
    const std::string key = "00112233445566778899aabbccddeeff";
    server.EnableTestControl(key, clock);
    std::string base = "http://127.0.0.1:" + std::to_string(server.Start("127.0.0.1", 0));

    struct Case {
        std::string path;
        HeaderList headers;
        std::string body;
        long status;
        std::string reply;
    };
    for (const auto& c : std::vector<Case>{
             {"/__test/clock", {}, "{}", 404, "not found"},
             {"/__test/clock", {{"X-Test-Key", "00112233445566778899aabbccddeefe"}}, "{}", 404, "not found"},
             {"/__test/clock",
              {{"X-Test-Key", key}},
              "{}",
              200,
              "{\"now\":" + std::to_string(kStartTime) + "}"},
             {"/__test/clock",
              {{"X-Test-Key", key}},
              R"({"advance_s":60})",
              200,
              "{\"now\":" + std::to_string(kStartTime + 60) + "}"},
             {"/__test/clock", {{"X-Test-Key", key}}, R"({"set":1000})", 200, R"({"now":1000})"},
             {"/__test/clock",
              {{"X-Test-Key", key}},
              R"({"set":"soon"})",
              400,
              "set: expected epoch seconds"},
             {"/__test/unknown", {{"X-Test-Key", key}}, "{}", 404, "not found"},
         }) {
        auto reply = HttpClient::Send("POST", base + c.path, c.body, c.headers);
        EXPECT_EQ(reply.status, c.status) << c.path << " " << c.body;
        EXPECT_EQ(reply.body, c.reply) << c.path << " " << c.body;
    }
    EXPECT_EQ(clock.Now(), 1000);

    HttpClient::Send("POST", base + "/game//player/login",
                     R"({"country":"","pid":0,"platform":"","channel":""})", {});
    auto journal = HttpClient::Send("POST", base + "/__test/journal", "{}", {{"X-Test-Key", key}});
    EXPECT_EQ(journal.status, 200);
    EXPECT_NE(journal.body.find(R"("kind":"login")"), std::string::npos) << journal.body;
}

} // namespace
} // namespace zereziv::server::test
