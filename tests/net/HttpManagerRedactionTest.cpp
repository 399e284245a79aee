/*
 * Checks that login tokens are masked wherever the game or the test server writes text down. A
 * table first pins down what RedactTokens does to single strings, including broken JSON. Then a
 * whole session runs with file logging and the overlay switched on: login, heartbeat, an expired
 * login, relogin and resend. Both tokens it used are finally searched for in every place that
 * collected text.
 */
#include "NetFixture.h"

#include "engine/io/files/File.h"
#include "net/TokenRedaction.h"
#include "net/messages/BackMsgAccount.h"
#include "net/messages/SendMsgShop.h"

namespace {

using nettest::EventLog;
using nettest::NetFixture;
using zereziv::EventType;
using zereziv::RedactTokens;
namespace SendMsg = zereziv::SendMsg;
namespace BackMsg = zereziv::BackMsg;

// The text need not be complete JSON. An escaped quote does not end a value, a number becomes the
// quoted stars, and null stays. A value cut off by the end of the text is masked and gets a
// closing quote, while a key with nothing after its colon is unchanged. Only the exact key counts:
// "token" as a value and the key "tokens" are left alone, and so is the spacing around the colon.
TEST(RedactTokensTest, ReplacesTheValueOfEveryTokenKey) {
    struct Row {
        const char* text;
        const char* redacted;
    } rows[] = {
        {R"({"code":0,"data":{"name":"Ana","token":"0f3a9c","pid":7}})",
         R"({"code":0,"data":{"name":"Ana","token":"***","pid":7}})"},
        {R"({"code":0,"data":{"token" : "abc"}})", R"({"code":0,"data":{"token" : "***"}})"},
        {R"({"token":"a\"b","x":1})", R"({"token":"***","x":1})"},
        {R"({"token":123,"x":1})", R"({"token":"***","x":1})"},
        {R"({"token":null})", R"({"token":null})"},
        {R"({"a":{"token":"1"},"b":[{"token":"2"}]})", R"({"a":{"token":"***"},"b":[{"token":"***"}]})"},
        {R"({"code":0,"data":{"token":"0f3a)", R"({"code":0,"data":{"token":"***")"},
        {R"({"code":0,"data":{"token":)", R"({"code":0,"data":{"token":)"},
        {R"({"name":"token","tokens":"keep"})", R"({"name":"token","tokens":"keep"})"},
        {R"({"code":100})", R"({"code":100})"},
        {"", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(RedactTokens(row.text), row.redacted) << row.text;
    }
}

// After a login, a heartbeat, an expired login and its relogin, no token is in the game's log file, its
// log journal, the debug overlay or the server's journal and log.
TEST_F(NetFixture, NoTokenReachesALogOrAJournal) {
    const std::filesystem::path logFile = test().dataFolder() / "game.log";
    // Set before the login, so that the reply carrying the first token passes through the log
    // file.
    engine::Debug::SetLogFile(logFile.string());
    // Without the overlay there would be no labels, and the search through them below would prove
    // nothing.
    http().IsDebug = true;
    const auto account = LogIn();
    // An empty string is found at position 0 of any text, so the searches at the end need real
    // tokens.
    ASSERT_FALSE(account.token.empty());
    http().SendHeart();
    ASSERT_TRUE(Settle());

    // Code 100 marks the login as expired, which makes the client keep the request for
    // ResendAfterRelogin.
    AddRule(R"({"path": "/recharge/notify", "action": "code", "value": 100})");
    http().Send(EventType::Notify, SendMsg::Notify{}, true, false);
    ASSERT_TRUE(Settle());
    EventLog log({EventType::Relogin});
    SendMsg::Relogin relogin;
    relogin.pid = account.pid;
    http().Send(EventType::Relogin, relogin, false, false);
    ASSERT_TRUE(Settle());
    auto reply = engine::json::FromJson<BackMsg::Relogin>(log.LastReply(EventType::Relogin));
    ASSERT_TRUE(reply && reply.Value().data) << log.LastReply(EventType::Relogin);
    const std::string renewed = reply.Value().data->token;
    ASSERT_FALSE(renewed.empty());
    // The test does the relogin handler's part here. The token must be stored before the resend,
    // so that the renewed one travels in a request and could show up in a log.
    http().token = renewed;
    http().ResendAfterRelogin();
    ASSERT_TRUE(Settle());
    // One more step draws the overlay with the latest messages before the labels are collected.
    test().Step();
    engine::Debug::SetLogFile({});

    const auto text = engine::File::ReadAllText(logFile.string());
    ASSERT_TRUE(text);
    // The masked form must be present: a log without those replies would also contain no token,
    // and the checks below would pass for the wrong reason.
    EXPECT_NE(text->find(R"("token":"***")"), std::string::npos)
        << "the login and relogin replies are logged";
    std::string journal;
    for (const auto& entry : engine::Debug::Journal()) {
        journal += entry.text + "\n";
    }
    std::string labels;
    for (const auto& label : test().world().labels()) {
        labels += label.text;
    }
    for (const std::string& token : {account.token, renewed}) {
        EXPECT_EQ(text->find(token), std::string::npos) << "log file";
        EXPECT_EQ(journal.find(token), std::string::npos) << "log journal";
        EXPECT_EQ(http().info.find(token), std::string::npos) << "overlay";
        EXPECT_EQ(labels.find(token), std::string::npos) << "overlay label";
        EXPECT_EQ(server().JournalText().find(token), std::string::npos) << "server journal";
    }
}

} // namespace
