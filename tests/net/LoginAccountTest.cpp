#include "LoginFixture.h"

#include "device/LocalBrowser.h"
#include "device/LocalSocialNetwork.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace {

using engine::device::SocialLoginResult;
using logintest::CaseName;
using logintest::LoginFixture;
using zereziv::Login;

// What the social network answers to the social button, and what the binding makes of it.
struct SocialCase {
    std::string name;
    bool initialised;
    SocialLoginResult result;
    // The debug overlay's messages, newest first, and whether the bind request went to the server.
    std::vector<std::string> messages;
    bool binds;
};

void PrintTo(const SocialCase& row, std::ostream* out) {
    *out << row.name;
}

// Builds the social network's answer. User id and permissions are filled in for Success alone, and
// that id, "fb-77", is what must turn up later as the account in the bind request.
SocialLoginResult Result(SocialLoginResult::Kind kind, std::string error = {}, std::string raw = {}) {
    SocialLoginResult result;
    result.kind = kind;
    result.error = std::move(error);
    result.rawResult = std::move(raw);
    if (kind == SocialLoginResult::Kind::Success) {
        result.userId = "fb-77";
        result.permissions = {"email", "public_profile"};
    }
    return result;
}

class LoginSocialTest : public LoginFixture, public ::testing::WithParamInterface<SocialCase> {};

TEST_P(LoginSocialTest, LogsInWithTheSocialNetworkAndBinds) {
    const SocialCase& row = GetParam();
    Bare();
    // Both settings must be in place before the click, which is when the panel consults the social
    // network.
    devices().social().SetInitialized(row.initialised);
    devices().social().SetLoginResult(row.result);

    AccountPanel()->OnFacebookClick();
    test().Step(2);
    // Waiting until nothing is in flight gives a bind request time to reach the server, so finding
    // none afterwards means that none was sent.
    ASSERT_TRUE(RunUntil([&] { return http().RequestsInFlight() == 0; }));

    std::vector<std::string> messages;
    std::string info = http().info;
    const std::string separator = zereziv::HttpManager::MessageSeparator;
    // Cuts the overlay text at each separator: the part in front is stored, then erased together
    // with the separator. Text after the last separator would not be collected, so each message is
    // expected to end with one.
    for (std::size_t at = info.find(separator); at != std::string::npos; at = info.find(separator)) {
        messages.push_back(info.substr(0, at));
        info.erase(0, at + separator.size());
    }
    EXPECT_EQ(messages, row.messages);
    EXPECT_EQ(Logged("facebook init fail"), row.initialised ? 0u : 1u);
    const auto logins = devices().journal().EntriesOf(engine::device::LocalSocialNetwork::Sink);
    const bool asked = std::any_of(logins.begin(), logins.end(), [](const auto& entry) {
        return entry.operation == "LogInWithReadPermissions" &&
               entry.arguments == std::vector<std::string>{"email", "public_profile", "user_friends"};
    });
    EXPECT_EQ(asked, row.initialised);
    const auto binds = server().Requests("/player/bind");
    // Must be an assertion that stops the test, because binds[0] is read below.
    ASSERT_EQ(binds.size(), row.binds ? 1u : 0u);
    if (row.binds) {
        EXPECT_EQ(binds[0].body, R"({"account":"fb-77","type":0})");
    }
}

// NotInitialised is given a Success result on purpose: no messages and no bind request show that
// the result was not used. In the Success row the permissions come out reversed, public_profile
// before email, because the newest message stands first.
INSTANTIATE_TEST_SUITE_P(
    Rules, LoginSocialTest,
    ::testing::Values(
        SocialCase{"NotInitialised", false, Result(SocialLoginResult::Kind::Success), {}, false},
        SocialCase{"NoResult", true, Result(SocialLoginResult::Kind::None), {"....Null Response"}, false},
        SocialCase{"Error",
                   true,
                   Result(SocialLoginResult::Kind::Error, "no network"),
                   {".....Error:\nno network"},
                   false},
        SocialCase{"Cancelled",
                   true,
                   Result(SocialLoginResult::Kind::Cancelled, "", "{\"cancelled\":true}"),
                   {".....Cancelled Response:{\"cancelled\":true}"},
                   false},
        SocialCase{"Success",
                   true,
                   Result(SocialLoginResult::Kind::Success),
                   {"public_profile", "email", "userID:fb-77"},
                   true}),
    CaseName());

// Once bound, the button opens the game's page on the social network instead.
TEST_F(LoginFixture, BoundAccountOpensTheSocialPage) {
    Bare();
    devices().social().SetInitialized(true);
    Login& login = *AccountPanel();
    // Set by hand, so the test needs no bind reply from the server.
    login.bind = true;
    login.OnFacebookClick();
    test().Step(2);
    const auto opened = devices().journal().EntriesOf(engine::device::LocalBrowser::Sink);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].arguments.front(), login.socialPage);
    // Guards the comparison above, which two empty strings would also pass.
    EXPECT_FALSE(login.socialPage.empty());
    EXPECT_EQ(devices().journal().Count(engine::device::LocalSocialNetwork::Sink, "LogInWithReadPermissions"),
              0u);
}

// The social page carousel opens its page, or starts the binding.
TEST_F(LoginFixture, CarouselOpensItsPageOrBinds) {
    Bare();
    Login& login = *AccountPanel();
    login.OnFacebookClick(false, "https://example.org/group");
    // With true the given page is ignored and binding starts. The social network was not
    // initialised here, so this attempt shows as the "facebook init fail" line, while the browser
    // has been opened once, by the first call.
    login.OnFacebookClick(true, "https://example.org/unused");
    test().Step(2);
    const auto opened = devices().journal().EntriesOf(engine::device::LocalBrowser::Sink);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].arguments.front(), "https://example.org/group");
    EXPECT_EQ(Logged("facebook init fail"), 1u);
}

struct BindCase {
    std::string name;
    // The social account belongs to another player already.
    bool ownedElsewhere;
};

void PrintTo(const BindCase& row, std::ostream* out) {
    *out << row.name;
}

class LoginBindTest : public LoginFixture, public ::testing::WithParamInterface<BindCase> {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // The fixture builds its server on first use from the stored configuration, so this has to
        // be set before anything calls server(); a later change would not reach a server that
        // already exists.
        zereziv::server::Config config;
        config.allowBindSwitch = true;
        ServerConfig(config);
    }
    // Logs in as a new guest and asks to bind the social account "fb-77"; the guest's id.
    int BindAsNewGuest() {
        // Each call starts a new game with empty preferences against the same server, so the login
        // creates another guest while the server keeps the earlier ones.
        Boot();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns int.
        EXPECT_TRUE(LoggedIn());
        devices().social().SetInitialized(true);
        devices().social().SetLoginResult(Result(SocialLoginResult::Kind::Success));
        // Out of the rate window that the login opened.
        test().StepSeconds(0.2);
        AccountPanel()->OnFacebookClick();
        // Read before another frame runs, so this is still the guest's id even where the bind
        // reply will switch the player to the owner.
        return engine::PlayerPrefs::GetInt("pid");
    }
};

TEST_P(LoginBindTest, BindReply) {
    int owner = 0;
    if (GetParam().ownedElsewhere) {
        owner = BindAsNewGuest();
        // The first guest's binding must be complete before the second guest asks for the same
        // account, otherwise the account might still be free.
        ASSERT_TRUE(RunUntil([] { return AccountPanel()->bind; }));
    }
    const int guest = BindAsNewGuest();
    ASSERT_GT(guest, 0);
    // Both ids come from the same server; if they were equal, the switch below could not be told
    // from staying.
    ASSERT_NE(guest, owner);

    if (!GetParam().ownedElsewhere) {
        // Only marked as bound: the player stays.
        ASSERT_TRUE(RunUntil([] { return AccountPanel()->bind; }));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("pid"), guest);
        // One login, the one from booting, shows that binding a free account does not restart the
        // scene.
        EXPECT_EQ(server().RequestCount("/player/login"), 1u);
        return;
    }
    // The game switches to the owner: the id is stored and the scene starts again with a new login.
    const auto oldPanel = AccountPanel()->GetInstanceID();
    // Taken before any frame handles the bind reply. Two guests have logged in by now, so the
    // count is 2 and the switch must bring a third login.
    const std::size_t logins = server().RequestCount("/player/login");
    ASSERT_TRUE(RunUntil([&] { return engine::PlayerPrefs::GetInt("pid") == owner; }));
    // The new login request has to be seen before LoggedIn is asked, since the old scene, whose
    // loading screen is already gone, would satisfy it at once.
    ASSERT_TRUE(RunUntil([&] { return server().RequestCount("/player/login") > logins; }));
    ASSERT_TRUE(LoggedIn());
    ASSERT_NE(AccountPanel(), nullptr);
    EXPECT_NE(AccountPanel()->GetInstanceID(), oldPanel);
    EXPECT_EQ(http().pid, std::to_string(owner));
    // The restarted game must log in with the owner's id in the request itself, not merely store
    // it.
    EXPECT_EQ(nlohmann::json::parse(server().Requests("/player/login").back().body)["pid"], owner);
    // The owner's account is the bound one.
    EXPECT_TRUE(AccountPanel()->bind);
    EXPECT_TRUE(http().IsInvoking("SendHeart"));
}

INSTANTIATE_TEST_SUITE_P(Rules, LoginBindTest,
                         ::testing::Values(BindCase{"FreeAccountIsBound", false},
                                           BindCase{"AccountOfAnotherPlayerSwitchesToIt", true}),
                         CaseName());

struct CountryCase {
    std::string name;
    // The label of the row to tap, and the country name expected in the update request.
    std::string tapped;
    // A rule that changes the server's reply; empty for none.
    std::string rule;
    // The language expected in the preferences after the restart.
    std::string language;
};

void PrintTo(const CountryCase& row, std::ostream* out) {
    *out << row.name;
}

class LoginCountryChangeTest : public LoginFixture, public ::testing::WithParamInterface<CountryCase> {};

// A tapped row of the country list changes the player's country; the scene starts again in its language.
TEST_P(LoginCountryChangeTest, RestartsInTheCountrysLanguage) {
    const CountryCase& row = GetParam();
    if (!row.rule.empty()) {
        // In place before the game boots, so that it is there when the country request arrives.
        AddRule(row.rule);
    }
    Boot();
    ASSERT_TRUE(LoggedIn());
    // As in BindAsNewGuest, the rate window opened by the login must pass before the next request.
    test().StepSeconds(0.2);
    Login* login = AccountPanel();
    const auto oldPanel = login->GetInstanceID();
    engine::Transform* content = login->countryList->transform().Find("scroll/content");
    ASSERT_NE(content, nullptr);
    // The list has one row for each entry of the country table.
    ASSERT_EQ(content->childCount(), zereziv::DataManager::Instance()->countryDic.Count());
    engine::Button* button = nullptr;
    for (engine::Transform* item : content->children()) {
        // Rows are found by their label. The argument true includes inactive objects, which
        // matters because the list has not been opened yet.
        if (item->GetComponentInChildren<engine::Text>(true)->text == row.tapped) {
            button = item->GetComponent<engine::Button>();
        }
    }
    ASSERT_NE(button, nullptr);
    // Opened first, so that finding it inactive after the tap proves that the tap closed it.
    login->countryList->SetActive(true);
    button->onClick.Invoke();
    // No frame has run since the tap, so the list closes at once and does not wait for the
    // server's reply.
    EXPECT_FALSE(login->countryList->activeSelf());

    // The second login marks the restart: the first came from booting. LoggedIn is asked after
    // this, so that the old scene cannot satisfy it.
    ASSERT_TRUE(RunUntil([&] { return server().RequestCount("/player/login") == 2; }));
    EXPECT_EQ(engine::PlayerPrefs::GetString("language"), row.language);
    ASSERT_TRUE(LoggedIn());
    EXPECT_NE(AccountPanel()->GetInstanceID(), oldPanel);
    // The request carries the tapped name even in the row whose reply is changed to another
    // country.
    EXPECT_EQ(nlohmann::json::parse(server().Requests("/player/updateCountry").back().body)["country"],
              row.tapped);
}

// In the last row France is tapped but the reply names Atlantis, which the game does not know. The
// language becomes English, so it follows the country in the reply and not the tapped row.
INSTANTIATE_TEST_SUITE_P(Rules, LoginCountryChangeTest,
                         ::testing::Values(CountryCase{"France", "France", "", "French"},
                                           CountryCase{"China", "China", "", "Chinese"},
                                           CountryCase{
                                               "UnknownCountryInTheReplyTakesTheDefaultFlag", "France",
                                               R"({"path": "/player/updateCountry", "action": "mutate",
                                      "value": [{"op": "set", "path": "/data/country", "value": "Atlantis"}]})",
                                               "English"}),
                         CaseName());

// The row of the country already shown only closes the list.
TEST_F(LoginFixture, TappingTheCountryShownSendsNothing) {
    Boot();
    ASSERT_TRUE(LoggedIn());
    Login* login = AccountPanel();
    // The test depends on the new guest starting with this country; with another one the tap below
    // would be a real change.
    ASSERT_EQ(login->countryLabel->text, "United States");
    for (engine::Transform* item : login->countryList->transform().Find("scroll/content")->children()) {
        if (item->GetComponentInChildren<engine::Text>(true)->text == "United States") {
            login->countryList->SetActive(true);
            item->GetComponent<engine::Button>()->onClick.Invoke();
        }
    }
    EXPECT_FALSE(login->countryList->activeSelf());
    // Some frames, then a wait for an idle client, give an unwanted request the chance to reach
    // the server before the count is checked.
    test().Step(5);
    ASSERT_TRUE(RunUntil([&] { return http().RequestsInFlight() == 0; }));
    EXPECT_EQ(server().RequestCount("/player/updateCountry"), 0u);
}

// The reply's avatar picks the head picture; one the game does not have shows "head_01".
TEST_F(LoginFixture, UnknownAvatarShowsTheDefaultHead) {
    Bare();
    Login& login = *AccountPanel();
    // Pairs of the avatar in the reply and the picture expected. The empty name, the unknown
    // number and the name shaped like a path all end at "head_01".
    for (const auto& [avatar, shown] : std::vector<std::pair<std::string, std::string>>{
             {"head_03", "head_03"}, {"", "head_01"}, {"head_99", "head_01"}, {"../x", "head_01"}}) {
        // One panel takes the replies in turn. "head_03" comes first, so the next row shows that
        // the default replaces a picture already set.
        login.LoginHandler(LoginReply({{"avatar", avatar}}));
        ASSERT_TRUE(login.head->sprite) << avatar;
        EXPECT_EQ(login.head->sprite->name(), shown) << avatar;
        // Asking GetHead directly must give the same fallback as the whole reply did.
        EXPECT_EQ(login.GetHead(avatar)->name(), shown);
    }
    // Only the avatar was replaced, so name, country and id are those LoginReply fills in.
    EXPECT_EQ(login.nameLabel->text, "Ann");
    EXPECT_EQ(login.countryLabel->text, "France");
    EXPECT_EQ(login.idLabel->text, "4242");
}

// Leaving the app logs the player out with the player's headers.
TEST_F(LoginFixture, QuittingLogsOut) {
    Boot();
    ASSERT_TRUE(LoggedIn());
    test().StepSeconds(0.2);
    // Called directly, so the game keeps running and the frames below can carry the request to the
    // server.
    AccountPanel()->OnApplicationQuit();
    ASSERT_TRUE(RunUntil([&] { return server().RequestCount("/player/logout") == 1; }));
    const auto logout = server().Requests("/player/logout")[0];
    EXPECT_EQ(logout.code, 0);
    // The server read this id from the request; it must be that of the player who logged in.
    EXPECT_EQ(logout.pid, engine::PlayerPrefs::GetInt("pid"));
}

} // namespace
