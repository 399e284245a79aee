/*
 * Checks how the server is started and what outlasts a run: the parsing of launch options, the
 * loopback rule, the state kept in the database file, and the HTTP routes for test control. The
 * option tests only parse, while the persistence test runs two harnesses in turn on one file. The
 * test-control test talks to a real listening server through HttpClient, and its requests build on
 * each other, because they share one server, one clock and one player.
 */
#include "ServerHarness.h"
#include "TempFolder.h"

#include "server/Content.h"
#include "server/Db.h"
#include "server/LaunchOptions.h"
#include "server/Schema.h"
#include "server/StartupError.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <vector>

namespace zereziv::server::test {
namespace {

// Taking a vector by value lets the tests write the arguments as a plain brace list.
LaunchOptions Parse(std::vector<std::string_view> arguments) {
    return LaunchOptions::Parse(arguments);
}

TEST(LaunchOptionsTest, ReadsEveryOption) {
    TempFolder folder;
    // The seed is 2^64 - 1, the largest unsigned 64-bit value, so parsing it as a signed number or
    // a double would not give it back exactly.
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

    // With no seed given the field is empty, which is different from a seed of 0.
    auto defaults = Parse({"--content", "res"});
    EXPECT_EQ(defaults.db, ":memory:");
    EXPECT_EQ(defaults.host, "127.0.0.1");
    EXPECT_EQ(defaults.port, 0);
    EXPECT_FALSE(defaults.seed);

    // Nothing exists at this path yet, so test control is accepted for a database file still to be
    // created.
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
    // Each reason is a part of the expected message, not the whole text. Port 65536 is one above
    // the highest valid port, 65535.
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
        // A row that is accepted is recorded as a failure and the loop goes on to the next one. An
        // exception of another type is not caught here and ends the test as failed.
        try {
            Parse(c.arguments);
            ADD_FAILURE() << "accepted: " << c.reason;
        } catch (const StartupError& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
    // These are the arguments of the last refused row except for the file: it exists but holds
    // zero bytes, and that counts as a new database.
    EXPECT_TRUE(
        Parse({"--content", "res", "--db", empty, "--test-control", "--test-key-file", "k"}).testControl);
}

// The address is checked by Start itself as well as by the option parser. After the refusal the
// same server can still start on loopback; port 0 lets the system choose, and Start returns the
// port it got.
TEST(ServerStartTest, RefusesAnAddressOffLoopback) {
    ManualClock clock(kStartTime);
    Rng rng(1);
    Server server(Config{}, Content::Load(ContentFolder()), Db::Open(":memory:"), clock, rng);
    EXPECT_THROW(server.Start("0.0.0.0", 0), StartupError);
    EXPECT_GT(server.Start("127.0.0.1", 0), 0);
}

TEST(PersistenceTest, AccountsSessionsAndTheirStateSurviveARestart) {
    TempFolder folder;
    std::string db = (folder.path() / "game.db").string();
    Session session;
    const std::string outfit =
        R"({"type":0,"id":2,"data":{"param1":[{"zerezivID":1001,"BigEquipTypeID":8,"isShowStore":1,"layerIndex01":10,)"
        R"("layerIndex02":0,"SmallEquipType":8,"isNew":0,"isUnlock":0,"productPrice":10,"tag":10011,"tagValue":0,)"
        R"("colorId":0}],"param2":null,"param3":null}})";
    {
        // The inner scope destroys the first server before the second one opens the same file. The
        // steps use ASSERT because the checks after the restart rely on what they stored.
        ServerHarness harness(Config{}, db);
        session = harness.Login(0, "China");
        ASSERT_EQ(harness.Code("/player/guide", "{}", session), 0);
        ASSERT_EQ(harness.Code("/shop/unlockGird", R"({"type":0,"id":2})", session), 0);
        ASSERT_EQ(harness.Code("/player/save", outfit, session), 0);
        ASSERT_EQ(harness.Code("/shop/unlockItemNon", R"({"zerezivId":1003})", session), 0);
        ASSERT_EQ(harness.Code("/shop/buy", R"({"packageId":"7"})", session), 0);
        ASSERT_EQ(harness.Code("/recharge/create", R"({"id":3,"type":1})", session), 0);
        ASSERT_EQ(harness.Code("/restaurant/unlock", R"({"type":1,"id":3})", session), 0);
    }
    // There is no new login before the next two requests: they use the session of the first
    // server, so they succeed only if the token was stored.
    ServerHarness harness(Config{}, db);
    EXPECT_EQ(harness.Code("/player/heart", "", session), 0);
    // The order id is 2^53 + 1, which a double cannot hold: it would be rounded to
    // 9007199254740992. The create call further down expects the id one higher, ending in 994.
    EXPECT_EQ(harness.Code("/recharge/notify", R"({"transactId":"GPA.1","orderId":9007199254740993,"id":3})",
                           session),
              0);
    auto data = harness.LoginData(session);
    EXPECT_EQ(data["country"], "China");
    EXPECT_EQ(data["guide"], 1);
    EXPECT_EQ(data["piece"], "1003");
    EXPECT_EQ(data["suit"], "4#7");
    EXPECT_EQ(data["gold"], 350);
    EXPECT_EQ(data["diamond"], 350);
    // The role saved with id 2 comes back at index 1. Comparing the dumped text is stricter than
    // comparing the values, since 10 and 10.0 are equal as JSON numbers but print differently.
    EXPECT_EQ(data["role"][1]["data"]["param1"].dump(),
              nlohmann::json::parse(outfit)["data"]["param1"].dump());
    EXPECT_EQ(harness.Data("/restaurant/info", "{}", session)["food"].dump(), "[1,2,3]");
    // Order ids go on from the highest stored.
    EXPECT_EQ(harness.Data("/recharge/create", R"({"id":3,"type":1})", session).dump(),
              R"({"id":3,"orderId":9007199254740994})");
    EXPECT_EQ(harness.server().CheckDatabase(), "ok");
}

TEST(PersistenceTest, ADatabaseOfANewerServerIsRefused) {
    TempFolder folder;
    std::string file = (folder.path() / "game.db").string();
    {
        // The scope closes the database before it is opened again, so the second Open reads the
        // changed version from the file.
        Db db = Db::Open(file);
        db.Transact([&] { db.Exec("UPDATE meta SET value = '999' WHERE key = 'schema_version'"); });
    }
    EXPECT_THROW(Db::Open(file), std::runtime_error);
    // A fresh database ends at a version equal to the number of migrations, so this expectation
    // moves along when one is added.
    EXPECT_EQ(Db::Open(":memory:").SchemaVersion(), static_cast<int>(Schema::Migrations().size()));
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
    // The order of the rows matters, as they share the clock: it is read at the start time, moved
    // on by 60 s, then set to 1000. A missing key and a key wrong in its last digit get the same
    // 404 as an unknown path.
    for (const auto& c : std::vector<Case>{
             {"/__test/clock", {}, "{}", 404, "not found"},
             {"/__test/clock", {{"X-Test-Key", "00112233445566778899aabbccddeefe"}}, "{}", 404, "not found"},
             {"/__test/clock",
              {{"X-Test-Key", key}},
              "{}",
              200,
              "{\"ok\":true,\"now\":" + std::to_string(kStartTime) + "}"},
             {"/__test/clock",
              {{"X-Test-Key", key}},
              R"({"advance_s":60})",
              200,
              "{\"ok\":true,\"now\":" + std::to_string(kStartTime + 60) + "}"},
             {"/__test/clock", {{"X-Test-Key", key}}, R"({"set":1000})", 200, R"({"ok":true,"now":1000})"},
             {"/__test/clock", {{"X-Test-Key", key}}, R"({"set":"soon"})", 400, "set: expected an integer"},
             {"/__test/unknown", {{"X-Test-Key", key}}, "{}", 404, "not found"},
         }) {
        auto reply = HttpClient::Send("POST", base + c.path, c.body, c.headers);
        EXPECT_EQ(reply.status, c.status) << c.path << " " << c.body;
        EXPECT_EQ(reply.body, c.reply) << c.path << " " << c.body;
    }
    // The rejected value "soon" has left the clock at the 1000 set by the row before.
    EXPECT_EQ(clock.Now(), 1000);

    // This player is the target of the rows below, and its token is used again after they have
    // run.
    auto login = HttpClient::Send("POST", base + "/game//player/login",
                                  R"({"country":"","pid":0,"platform":"","channel":""})", {});
    auto pid = nlohmann::json::parse(login.body)["data"]["pid"].get<std::int32_t>();
    const HeaderList keyed{{"X-Test-Key", key}};
    // These rows also depend on their order. The rule is added, listed with its defaults and
    // cleared, so it cannot affect the heart request after the loop. The mail gets eid 2 because
    // the login has already created the welcome mail, and reward type 5 is refused because types
    // end at 2.
    for (const auto& c : std::vector<Case>{
             {"/__test/rules", keyed, R"({"path":"/player/heart","action":"code","value":7})", 200,
              R"({"ok":true,"id":1})"},
             {"/__test/rules/list", keyed, "{}", 200,
              R"({"ok":true,"rules":[{"path":"/player/heart","pid":null,"times":1,"action":"code","value":7,)"
              R"("phase":"before","id":1}]})"},
             {"/__test/rules/clear", keyed, "{}", 200, R"({"ok":true})"},
             {"/__test/rules/list", keyed, "{}", 200, R"({"ok":true,"rules":[]})"},
             {"/__test/rules/release", keyed, "{}", 200, R"({"ok":true})"},
             {"/__test/rules", keyed, R"({"path":"/player/heart","action":"fly"})", 400,
              "action: expected delay_ms, hang, status, drop, body, mutate or code"},
             {"/__test/player", keyed, fmt::format(R"({{"pid":{},"field":"gold","value":77}})", pid), 200,
              R"({"ok":true})"},
             {"/__test/player", keyed, fmt::format(R"({{"pid":{},"field":"pid","value":1}})", pid), 400,
              "field: \"pid\" is not a player field"},
             {"/__test/mail", keyed,
              fmt::format(R"({{"pid":{},"title":"T","content":"C","reward":"0*1"}})", pid), 200,
              R"({"ok":true,"eid":2})"},
             {"/__test/mail", keyed,
              fmt::format(R"({{"pid":{},"title":"T","content":"C","reward":"5*1"}})", pid), 400,
              "reward: expected \"t*n;t*n\" with t 0 to 2 and n above 0"},
             {"/__test/force_next", keyed, R"({"kind":"wheel","outcome":3})", 200, R"({"ok":true})"},
             {"/__test/force_next", keyed, R"({"kind":"lottery","outcome":3})", 400,
              "kind: expected \"wheel\", \"wish\" or \"cafe_earning\""},
             {"/__test/seed", keyed, R"({"seed":5})", 200, R"({"ok":true})"},
             {"/__test/expire_token", keyed, fmt::format(R"({{"pid":{}}})", pid), 200, R"({"ok":true})"},
             {"/__test/journal", keyed, "[]", 400, "expected a JSON object"},
         }) {
        auto reply = HttpClient::Send("POST", base + c.path, c.body, c.headers);
        EXPECT_EQ(reply.status, c.status) << c.path << " " << c.body;
        EXPECT_EQ(reply.body, c.reply) << c.path << " " << c.body;
    }
    auto token = nlohmann::json::parse(login.body)["data"]["token"].get<std::string>();
    // The token came with a successful login but was expired by a row above, so the request is
    // answered with code 100.
    auto expired = HttpClient::Send("POST", base + "/game//player/heart", "",
                                    {{"token", token}, {"pid", std::to_string(pid)}});
    EXPECT_EQ(expired.body, R"({"code":100})");
    auto journal = HttpClient::Send("POST", base + "/__test/journal", R"({"since":0})", keyed);
    EXPECT_EQ(journal.status, 200);
    EXPECT_NE(journal.body.find(R"("kind":"login")"), std::string::npos) << journal.body;
    EXPECT_NE(journal.body.find(R"("path":"/player/heart","detail":"")"), std::string::npos) << journal.body;
    // The journal records the login and the heart request, but the token must not appear anywhere
    // in it.
    EXPECT_EQ(journal.body.find(token), std::string::npos);
    EXPECT_EQ(HttpClient::Send("POST", base + "/__test/reset", "{}", keyed).body, R"({"ok":true})");
    // The reset has removed the player, so asking for the old pid creates an account with a
    // different one.
    auto again =
        HttpClient::Send("POST", base + "/game//player/login",
                         fmt::format(R"({{"country":"","pid":{},"platform":"","channel":""}})", pid), {});
    EXPECT_NE(nlohmann::json::parse(again.body)["data"]["pid"], pid);
}

} // namespace
} // namespace zereziv::server::test
