#include "LoginFixture.h"
#include "net/ReplyCheck.h"

#include "core/CallBack.h"
#include "core/SmallTools.h"
#include "engine/ui/Button.h"
#include "net/messages/BackMsgShop.h"
#include "net/messages/SendMsgShop.h"

#include <chrono>
#include <functional>

namespace {

using logintest::EventCount;
using logintest::LoginFixture;
using zereziv::EventCenter;
using zereziv::EventType;
using zereziv::HttpManager;

class LoginScenarioTest : public LoginFixture {
public:
    // The player is logged in with the reply's account: its id stored and sent, its totals in the store.
    void ExpectLoggedInAs(const nlohmann::json& reply) {
        ASSERT_TRUE(reply.is_object());
        const int pid = reply["pid"].get<int>();
        EXPECT_GT(pid, 0);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("pid"), pid);
        EXPECT_EQ(http().pid, std::to_string(pid));
        const auto store = zereziv::DataManager::Instance();
        EXPECT_EQ(store->Coin(), reply["gold"].get<int>());
        EXPECT_EQ(store->Diamond(), reply["diamond"].get<int>());
        EXPECT_EQ(store->Ticket(), reply["ticket"].get<int>());
        EXPECT_EQ(engine::PlayerPrefs::GetInt("NewDay", -1), reply["lookCount"].get<int>());
        EXPECT_EQ(store->accountData.login.data->pid, pid);
        ASSERT_NE(AccountPanel(), nullptr);
        EXPECT_FALSE(AccountPanel()->gameObject().activeSelf());
        EXPECT_EQ(AccountPanel()->idLabel->text, std::to_string(pid));
    }

    // The transport failed or the reply was unusable: the way back is offered over the loading screen.
    void ExpectLostWhileLoading() {
        EXPECT_TRUE(LostShown());
        EXPECT_TRUE(LoadingScreenUp());
        EXPECT_FALSE(http().token.has_value());
        EXPECT_EQ(engine::PlayerPrefs::GetInt("pid"), 0);
    }

    // The account panel has made the lost-connection panel and sent the login, and the panel has had
    // its first frame, which hides it unless it was opened.
    bool LoginSent() {
        const bool sent = RunUntil([] { return AccountPanel() != nullptr && AccountPanel()->lostPanel; });
        test().runtime().Frame();
        return sent;
    }

    std::string CodeText(int code) { return zereziv::DataManager::Instance()->codeStatusDic.at(code); }
};

void NewGuest(LoginScenarioTest& test) {
    EventCount netLoaded(EventType::NetDataLoaded);
    EventCount openPanels(EventType::LoginedOpenPanel);
    test.Boot();
    ASSERT_TRUE(test.LoggedIn());
    EXPECT_EQ(netLoaded.count(), 1);
    EXPECT_GE(openPanels.count(), 1);
    test.ExpectLoggedInAs(test.LastLoginReply());
    EXPECT_FALSE(test.LostShown());
    // Nothing queued is registered yet, so the queue ran empty and was dropped.
    EXPECT_FALSE(test.AccountPanel()->loginOpenPanel.has_value());
    const auto logins = test.server().Requests("/player/login");
    ASSERT_EQ(logins.size(), 1u);
    const auto body = nlohmann::json::parse(logins[0].body);
    EXPECT_EQ(body["pid"], 0);
    EXPECT_EQ(body["platform"], "android");
    EXPECT_EQ(body["channel"], "Foreign_Google_Android");
    // The device stand-in reports "US".
    EXPECT_EQ(body["country"], "United States");
    // The account panel sits where the hub would, the lost-connection panel under "Before".
    EXPECT_EQ(test.AccountPanel()->transform().parent()->name(), "DefaultCanvas");
    EXPECT_EQ(test.AccountPanel()->lostPanel->transform().parent()->name(), "Before");
    // The token reaches neither the log nor the server's journal.
    const std::string token = *test.http().token;
    ASSERT_FALSE(token.empty());
    for (const auto& entry : engine::Debug::Journal()) {
        EXPECT_EQ(entry.text.find(token), std::string::npos) << entry.text;
    }
    EXPECT_EQ(test.server().JournalText().find(token), std::string::npos);
}

void SecondStart(LoginScenarioTest& test) {
    test.Boot();
    ASSERT_TRUE(test.LoggedIn());
    const int pid = engine::PlayerPrefs::GetInt("pid");
    ASSERT_GT(pid, 0);

    // The app starts again with the player id it stored.
    test.Boot(1.0f / 60.0f, pid);
    ASSERT_TRUE(test.LoggedIn());
    test.ExpectLoggedInAs(test.LastLoginReply());
    EXPECT_EQ(test.LastLoginReply()["pid"], pid);
    const auto logins = test.server().Requests("/player/login");
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(logins[1].body)["pid"], pid);
    EXPECT_EQ(test.server().journal().Count("login", pid), 2u);
}

// A feature's reply handler: it passes the code to the check, which renews the login on 100.
class WatchAdHandler {
public:
    WatchAdHandler() { EventCenter::AddListener(EventType::WatchAd, Listener()); }
    ~WatchAdHandler() { EventCenter::RemoveListener(EventType::WatchAd, Listener()); }
    WatchAdHandler(const WatchAdHandler&) = delete;
    WatchAdHandler& operator=(const WatchAdHandler&) = delete;

private:
    zereziv::CallBack<std::string> Listener() {
        return {token_, [](const std::string& text) {
                    auto reply = engine::json::FromJson<zereziv::BackMsg::WatchAd>(text);
                    if (reply) {
                        zereziv::SmallTools::RequestStatus(reply.Value().code);
                    }
                }};
    }
    zereziv::CallBackToken token_;
};

void ExpiredLogin(LoginScenarioTest& test) {
    test.Boot();
    ASSERT_TRUE(test.LoggedIn());
    const int pid = engine::PlayerPrefs::GetInt("pid");
    const std::string firstToken = *test.http().token;
    // The session expired long enough ago that not even a reward is taken on the old token.
    test.server().control().ExpireToken(pid);
    test.server().clock().Advance(zereziv::server::Config{}.tokenGraceS + 1);
    // Out of the rate window that the login opened.
    test.test().StepSeconds(0.2);

    WatchAdHandler handler;
    zereziv::SendMsg::WatchAd watch;
    watch.type = 1;
    test.http().Send(EventType::WatchAd, watch, true, true);
    ASSERT_TRUE(test.RunUntil([&] {
        return test.server().RequestCount("/player/lookAd") >= 2 && test.http().RequestsInFlight() == 0;
    }));

    const auto watches = test.server().Requests("/player/lookAd");
    ASSERT_EQ(watches.size(), 2u);
    EXPECT_EQ(watches[0].code, 100);
    EXPECT_EQ(watches[1].code, 0);
    EXPECT_EQ(watches[0].body, watches[1].body);
    EXPECT_EQ(test.server().RequestCount("/player/reLogin"), 1u);
    EXPECT_NE(*test.http().token, firstToken);
    EXPECT_FALSE(test.LostShown());
}

void LoginNeverAnswers(LoginScenarioTest& test) {
    test.AddRule(R"({"path": "/player/login", "action": "hang"})");
    test.Boot();
    ASSERT_TRUE(test.LoginSent());
    test.test().StepSeconds(9.8);
    EXPECT_FALSE(test.LostShown());
    test.test().StepSeconds(0.3);
    test.ExpectLostWhileLoading();
}

void ServerError(LoginScenarioTest& test) {
    test.AddRule(R"({"path": "/player/login", "action": "status", "value": 500})");
    test.Boot();
    ASSERT_TRUE(test.LoginSent());
    ASSERT_TRUE(test.RunUntil([] { return LoginFixture::LostShown(); }));
    test.ExpectLostWhileLoading();
}

void DroppedConnection(LoginScenarioTest& test) {
    test.AddRule(R"({"path": "/player/login", "action": "drop"})");
    test.Boot();
    ASSERT_TRUE(test.LoginSent());
    ASSERT_TRUE(test.RunUntil([] { return LoginFixture::LostShown(); }));
    test.ExpectLostWhileLoading();
}

// A reply that arrives but cannot be used: the code table's server error, and the way back.
void UnusableReply(LoginScenarioTest& test, const std::string& rule) {
    test.AddRule(rule);
    test.Boot();
    ASSERT_TRUE(test.LoginSent());
    ASSERT_TRUE(test.RunUntil([] { return LoginFixture::LostShown(); }));
    test.ExpectLostWhileLoading();
    EXPECT_EQ(LoginFixture::Toast(), test.CodeText(zereziv::ServerErrorCode));
    // The game goes on running.
    test.test().Step(30);
    EXPECT_TRUE(LoginFixture::LostShown());
}

// A login refused with a code: the code's toast, the way back over the loading screen, and the way back
// logs in once the server answers again.
void RefusedLogin(LoginScenarioTest& test, int code) {
    test.AddRule(R"({"path": "/player/login", "action": "code", "value": )" + std::to_string(code) + "}");
    test.Boot();
    ASSERT_TRUE(test.LoginSent());
    ASSERT_TRUE(test.RunUntil([] { return LoginFixture::LostShown(); }));
    test.ExpectLostWhileLoading();
    if (code != zereziv::SmallTools::ReloginCode) {
        EXPECT_EQ(LoginFixture::Toast(), test.CodeText(code));
    } else {
        // The login had no session to renew: the relogin it asked for is refused as well.
        ASSERT_TRUE(test.RunUntil([&] { return test.server().Requests("/player/reLogin").size() == 1; }));
        EXPECT_NE(test.server().Requests("/player/reLogin")[0].code, 0);
        EXPECT_EQ(test.server().RequestCount("/player/reLogin"), 1u);
    }
    EXPECT_EQ(LoginFixture::LostDialog()->btn_text->text,
              zereziv::DataManager::Instance()->languageDic.at(zereziv::LostPanel::RetryText));

    engine::Transform* button = LoginFixture::LostDialog()->transform().Find("btn");
    ASSERT_NE(button, nullptr);
    button->GetComponent<engine::Button>()->Press();
    ASSERT_TRUE(test.RunUntil([&] { return test.server().RequestCount("/player/login") == 2; }));
    ASSERT_TRUE(test.LoggedIn());
    test.ExpectLoggedInAs(test.LastLoginReply());
    EXPECT_FALSE(test.LostShown());
}

// Headless frames run far ahead of the wall; a login answered after a second of wall time still logs in.
void SlowLoginAtAHighFrameRate(LoginScenarioTest& test) {
    test.AddRule(R"({"path": "/player/login", "action": "delay_ms", "value": 1000})");
    // A quarter of a second a frame: forty frames count out the ten seconds of the login's limit.
    test.Boot(0.25f, 0, true);
    ASSERT_TRUE(test.LoginSent());
    const auto started = std::chrono::steady_clock::now();
    while (!test.http().token.has_value()) {
        test.test().Step();
        ASSERT_FALSE(test.LostShown()) << "the login's limit ran out in frame time";
        ASSERT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
    }
    ASSERT_TRUE(test.LoggedIn());
    test.ExpectLoggedInAs(test.LastLoginReply());
    EXPECT_FALSE(test.LostShown());
}

// A reply over the client's cap (16 MiB; here lowered below the size of a login reply) is cut off and
// ends as a transport error.
void OversizedReply(LoginScenarioTest& test) {
    test.Boot();
    ASSERT_EQ(test.server().RequestCount("/player/login"), 0u);
    test.http().maxReplyBytes = 64;
    ASSERT_TRUE(test.LoginSent());
    ASSERT_TRUE(test.RunUntil([] { return LoginFixture::LostShown(); }));
    test.ExpectLostWhileLoading();
    EXPECT_EQ(test.Logged("HttpManager: Login failed: the reply is larger than 64 bytes"), 1u);
}

TEST_F(LoginScenarioTest, NewGuestLogsIn) {
    NewGuest(*this);
}
TEST_F(LoginScenarioTest, SecondStartLogsInToTheSameAccount) {
    SecondStart(*this);
}
TEST_F(LoginScenarioTest, ExpiredLoginRenewsAndRepeatsTheValueRequestOnce) {
    ExpiredLogin(*this);
}
TEST_F(LoginScenarioTest, LoginThatNeverAnswersEndsInTheLostPanelAfterTenSeconds) {
    LoginNeverAnswers(*this);
}
TEST_F(LoginScenarioTest, HttpErrorGivesTheLostPanel) {
    ServerError(*this);
}
TEST_F(LoginScenarioTest, DroppedConnectionGivesTheLostPanel) {
    DroppedConnection(*this);
}
TEST_F(LoginScenarioTest, LoginRefusedWithCode1GivesTheLostPanelAndItsRetryLogsIn) {
    RefusedLogin(*this, 1);
}
TEST_F(LoginScenarioTest, LoginRefusedWithCode2GivesTheLostPanelAndItsRetryLogsIn) {
    RefusedLogin(*this, 2);
}
TEST_F(LoginScenarioTest, LoginRefusedWithCode100GivesTheLostPanelAndItsRetryLogsIn) {
    RefusedLogin(*this, 100);
}
TEST_F(LoginScenarioTest, LoginAnsweredAfterASecondOfWallTimeLogsInHeadless) {
    SlowLoginAtAHighFrameRate(*this);
}
TEST_F(LoginScenarioTest, OversizedReplyIsATransportError) {
    OversizedReply(*this);
}
TEST_F(LoginScenarioTest, TruncatedReplyIsAFailedReply) {
    UnusableReply(
        *this,
        R"({"path": "/player/login", "action": "body", "value": "{\"code\":0,\"data\":{\"name\":\"A"})");
}
TEST_F(LoginScenarioTest, WrongTypedReplyIsAFailedReply) {
    UnusableReply(*this, R"({"path": "/player/login", "action": "mutate", "phase": "after",
                             "value": [{"op": "flip", "path": "/data"}]})");
}
TEST_F(LoginScenarioTest, WrongTypedFieldIsAFailedReply) {
    UnusableReply(*this, R"({"path": "/player/login", "action": "mutate", "phase": "after",
                             "value": [{"op": "set", "path": "/data/gold", "value": "lots"}]})");
}

} // namespace
