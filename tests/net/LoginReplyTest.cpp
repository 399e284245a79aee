#include "LoginFixture.h"

#include "features/StartPanel.h"
#include "tests/core/BootPanels.h"
#include "zereziv/records/BodyJsonObject.h"

namespace {

using logintest::CaseName;
using logintest::EventCount;
using logintest::LoginFixture;
using zereziv::EventType;
using zereziv::PanelType;
using zereziv::StartPanel;

// What the login reply says about the hub's buttons, and which buttons stay.
struct HubCase {
    std::string name;
    int firstSign;
    int recharge;
    bool wish;
    bool firstWeekButton;
    bool firstPurchaseButton;
};

void PrintTo(const HubCase& row, std::ostream* out) {
    *out << row.name;
}

class LoginReplyTest : public LoginFixture, public ::testing::WithParamInterface<HubCase> {
protected:
    // A hub with its first-week, first-purchase and wish buttons.
    StartPanel& MakeHub() {
        auto& hub = world().CreateObject("StartPanel(Clone)").AddComponent<StartPanel>();
        auto child = [&](engine::Transform& parent, const char* name) -> engine::GameObject& {
            auto& object = world().CreateObject(name);
            object.transform().SetParent(&parent, false);
            return object;
        };
        auto& bar = child(hub.transform(), "btnBar");
        child(bar.transform(), "greenSignBtn");
        child(bar.transform(), "firstBtn");
        auto& wish = child(bar.transform(), "wishBtn");
        wish.SetActive(false);
        hub.wishButton = &wish;
        http().startPanel = &hub;
        return hub;
    }
};

TEST_P(LoginReplyTest, SpreadsTheReplyOverTheStoreAndTheHub) {
    const HubCase& row = GetParam();
    Bare();
    StartPanel& hub = MakeHub();
    auto store = zereziv::DataManager::Instance();
    std::map<int, std::shared_ptr<zereziv::BodyJsonObject>> catalogue;
    for (int id : {12, 13}) {
        catalogue[id] = std::make_shared<zereziv::BodyJsonObject>();
        catalogue[id]->zerezivID = static_cast<std::int16_t>(id);
    }
    store->BodyJson(catalogue);
    EventCount netLoaded(EventType::NetDataLoaded);

    const nlohmann::json outfit = {{"zerezivID", 12}};
    zereziv::Login& login = *AccountPanel();
    login.LoginHandler(
        LoginReply({{"pid", 777},
                    {"token", "tok"},
                    {"gold", 1234},
                    {"diamond", 56},
                    {"ticket", 7},
                    {"lookCount", 3},
                    {"piece", "12#999#13"},
                    {"bind", true},
                    {"firstSign", row.firstSign},
                    {"recharge", row.recharge},
                    {"wish", row.wish},
                    {"role", {{{"id", 1}, {"data", {{"param1", {outfit}}}}}, {{"id", 2}, {"data", nullptr}}}},
                    {"room", {{{"id", 1}, {"data", nullptr}}}}}));
    test().Step();

    EXPECT_EQ(http().pid, "777");
    EXPECT_EQ(http().token, "tok");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("pid"), 777);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NewDay"), 3);
    EXPECT_EQ(store->Coin(), 1234);
    EXPECT_EQ(store->Diamond(), 56);
    EXPECT_EQ(store->Ticket(), 7);
    EXPECT_EQ(store->accountData.unLockBodyGrid, 2);
    EXPECT_EQ(store->accountData.unLockRoomGrid, 1);
    EXPECT_EQ(store->accountData.login.data->pid, 777);
    ASSERT_EQ(store->AlreadyBody().size(), 2u);
    EXPECT_EQ(store->AlreadyBody()[1], catalogue.at(13));
    ASSERT_EQ(store->BodySaveData.count(1), 1u);
    EXPECT_EQ(store->BodySaveData[1].at(0)->zerezivID, 12);
    EXPECT_EQ(store->BodySaveData.count(2), 0u);
    EXPECT_TRUE(login.bind);
    EXPECT_EQ(netLoaded.count(), 1);
    EXPECT_TRUE(http().IsInvoking("SendHeart"));
    EXPECT_EQ(Logged("StartPanel.UpdateHead: not available yet"), 1u);
    EXPECT_EQ(Logged("StartPanel.ChangeStartPlayer: not available yet"), 1u);

    EXPECT_EQ(hub.transform().Find("btnBar/greenSignBtn") != nullptr, row.firstWeekButton);
    EXPECT_EQ(hub.transform().Find("btnBar/firstBtn") != nullptr, row.firstPurchaseButton);
    EXPECT_EQ(hub.wishButton->activeSelf(), row.wish);
}

INSTANTIATE_TEST_SUITE_P(Rules, LoginReplyTest,
                         ::testing::Values(HubCase{"NewPlayer", 10, 0, true, true, true},
                                           HubCase{"FirstWeekOverRemovesItsButton", 0, 0, true, false, true},
                                           HubCase{"BuyerLosesTheFirstPurchaseButton", 10, 1, false, true,
                                                   false},
                                           HubCase{"Both", 0, 5, false, false, false}),
                         CaseName());

// Opened from the stack the account panel shows over its mask; closed it hides again.
TEST_F(LoginFixture, AccountPanelOpensAndCloses) {
    Bare();
    std::vector<std::string> journal;
    boottest::TestPanel::Make(world(), PanelType::Start, journal);
    zereziv::Login& login = *AccountPanel();
    login.gameObject().SetActive(false);
    auto& mask =
        *engine::GameObject::Find("ZezevodOvivObject/DefaultCanvas/mask")->GetComponent<engine::Image>();

    zereziv::PanelController::Instance()->EnterPanel(PanelType::Login);
    EXPECT_TRUE(login.gameObject().activeSelf());
    EXPECT_TRUE(mask.enabled());
    EXPECT_FLOAT_EQ(login.transform().localScale().x, zereziv::Login::OpenScale);
    test().StepSeconds(0.3);
    EXPECT_FLOAT_EQ(login.transform().localScale().x, 1.0f);

    zereziv::PanelController::Instance()->BackFuntion();
    EXPECT_FALSE(login.gameObject().activeSelf());
    EXPECT_FALSE(mask.enabled());
}

// The login routine makes the shared pop-ups that exist and sends the login without the player's headers.
TEST_F(LoginFixture, LoginRoutineHidesThePanelAndSendsTheLogin) {
    Bare();
    engine::PlayerPrefs::SetInt("pid", 31);
    zereziv::Login& login = *AccountPanel();
    zereziv::EventCenter::Broadcast(EventType::DataLoaded);
    EXPECT_TRUE(login.gameObject().activeSelf());
    test().Step();
    EXPECT_FALSE(login.gameObject().activeSelf());
    ASSERT_TRUE(login.lostPanel);
    EXPECT_EQ(&login.lostPanel->transform().parent()->gameObject(), &Before().gameObject());
    EXPECT_NE(login.lostPanel->GetComponent<zereziv::LostPanel>(), nullptr);
    EXPECT_EQ(Logged("Login: \"Prefabs/bbsPanel\" is not available yet"), 1u);
    EXPECT_FLOAT_EQ(http().requestTimer, zereziv::Login::LoginSeconds);

    ASSERT_TRUE(RunUntil([&] { return server().RequestCount("/player/login") == 1; }));
    const auto sent = server().Requests("/player/login")[0];
    EXPECT_EQ(sent.body,
              R"({"country":"Unknown","pid":31,"platform":"android","channel":"Foreign_Google_Android"})");
    EXPECT_EQ(sent.headers.find("token"), std::string::npos);
}

} // namespace
