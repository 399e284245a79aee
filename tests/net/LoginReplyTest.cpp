/*
 * Checks what Login makes of a login reply, and how the account panel opens, closes and sends its
 * request. The parameterised test hands one built reply directly to LoginHandler, then reads the
 * results back from the HTTP manager, the stored preferences, the data store and the hub. The
 * catalogue and the hub's starting state must be set up before the handler runs, since the later
 * checks compare against them. The two plain tests drive the same panel through PanelController
 * and through the DataLoaded broadcast, the second as far as the request that the test server
 * receives.
 */
#include "LoginFixture.h"

#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/SpriteRenderer.h"
#include "features/StartPanel.h"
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
    // 10 in the rows that keep the first-week button, 0 in the rows that lose it.
    int firstSign;
    // Any non-zero value in the table, 1 as well as 5, costs the hub its first-purchase button.
    int recharge;
    bool wish;
    bool firstWeekButton;
    bool firstPurchaseButton;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in its
// messages instead of the raw bytes.
void PrintTo(const HubCase& row, std::ostream* out) {
    *out << row.name;
}

// The order of each layer of the hub's doll copy, by layer.
std::map<const engine::SpriteRenderer*, int> CloneOrders(StartPanel& hub) {
    std::map<const engine::SpriteRenderer*, int> orders;
    // The true asks for inactive objects too; the copy is still switched off when the first
    // snapshot is taken, so its layers would otherwise be missed.
    for (engine::SpriteRenderer* layer :
         hub.playerClone->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        orders[layer] = layer->sortingOrder();
    }
    return orders;
}

class LoginReplyTest : public LoginFixture, public ::testing::WithParamInterface<HubCase> {};

TEST_P(LoginReplyTest, SpreadsTheReplyOverTheStoreAndTheHub) {
    const HubCase& row = GetParam();
    Bare();
    StartPanel& hub = Hub();
    // Starts switched off, so a row with wish set passes only if the reply switches the button on.
    hub.wishButton->SetActive(false);
    // A size of 1 by 1 makes sure that the native size checked later was set by the reply and was
    // not there already.
    hub.headIcon->rectTransform()->SetSizeDelta(engine::Vector2(1.0f, 1.0f));
    const auto templateOrders = CloneOrders(hub);
    ASSERT_FALSE(templateOrders.empty());
    ASSERT_FALSE(hub.playerClone->gameObject().activeSelf());
    auto store = zereziv::DataManager::Instance();
    std::map<int, std::shared_ptr<zereziv::BodyJsonObject>> catalogue;
    // Only 12 and 13 are in the catalogue; the 999 in the reply's piece list has no row to match.
    for (int id : {12, 13}) {
        catalogue[id] = std::make_shared<zereziv::BodyJsonObject>();
        catalogue[id]->zerezivID = static_cast<std::int16_t>(id);
    }
    store->BodyJson(catalogue);
    // Counting has to begin before the handler runs, or its broadcast would be missed.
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
    // Slots are counted by entries, with or without data: the two role entries give 2 although the
    // second holds null, and the single room entry gives 1.
    EXPECT_EQ(store->accountData.unLockBodyGrid, 2);
    EXPECT_EQ(store->accountData.unLockRoomGrid, 1);
    EXPECT_EQ(store->accountData.login.data->pid, 777);
    ASSERT_EQ(store->AlreadyBody().size(), 2u);
    // The unknown 999 leaves no gap, so 13 stands at index 1, right behind 12.
    EXPECT_EQ(store->AlreadyBody()[1], catalogue.at(13));
    ASSERT_EQ(store->BodySaveData.count(1), 1u);
    EXPECT_EQ(store->BodySaveData[1].at(0)->zerezivID, 12);
    // A slot whose data is null gets no entry at all, rather than an empty outfit.
    EXPECT_EQ(store->BodySaveData.count(2), 0u);
    EXPECT_TRUE(login.bind);
    EXPECT_EQ(netLoaded.count(), 1);
    EXPECT_TRUE(http().IsInvoking("SendHeart"));

    // The hub's head shows the player's picture at its native size.
    ASSERT_TRUE(login.head);
    const auto head = login.head->sprite;
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(hub.headIcon->sprite, head);
    // Native size is the sprite's rect scaled by default over own pixels per unit: a sprite at the
    // default density keeps its rect size, one at twice the density shows at half of it.
    const float scale = engine::Sprite::kDefaultPixelsPerUnit / head->pixelsPerUnit();
    EXPECT_FLOAT_EQ(hub.headIcon->rectTransform()->sizeDelta().x, head->rect().width * scale);
    EXPECT_FLOAT_EQ(hub.headIcon->rectTransform()->sizeDelta().y, head->rect().height * scale);
    // Outfit slot 1 is worn by the doll copy in place of the default figure, its layers below the hub's UI.
    EXPECT_FALSE(hub.ren->gameObject().activeSelf());
    EXPECT_TRUE(hub.playerClone->gameObject().activeSelf());
    const auto orders = CloneOrders(hub);
    // Equal sizes here and the lookup of each old layer below together prove that both snapshots
    // hold the same layers, none added or lost.
    ASSERT_EQ(orders.size(), templateOrders.size());
    for (const auto& [layer, order] : templateOrders) {
        ASSERT_EQ(orders.count(layer), 1u) << layer->gameObject().name();
        EXPECT_EQ(orders.at(layer), order - StartPanel::CloneOrderDrop) << layer->gameObject().name();
    }

    // These two buttons are looked up by path and must be gone from the bar, whereas the wish
    // button stays in place and is judged by its active state.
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
    zereziv::Login& login = *AccountPanel();
    // Hidden first, so that the panel can only become visible through EnterPanel.
    login.gameObject().SetActive(false);
    auto& mask =
        *engine::GameObject::Find("ZezevodOvivObject/DefaultCanvas/mask")->GetComponent<engine::Image>();

    zereziv::PanelController::Instance()->EnterPanel(PanelType::Login);
    EXPECT_TRUE(login.gameObject().activeSelf());
    EXPECT_TRUE(mask.enabled());
    // Read before any frame has run, so this is the scale the opening starts from; 0.3 seconds
    // later it has reached 1.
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
    // Stored before the broadcast, because the login body is expected to carry this id.
    engine::PlayerPrefs::SetInt("pid", 31);
    zereziv::Login& login = *AccountPanel();
    zereziv::EventCenter::Broadcast(EventType::DataLoaded);
    // The broadcast alone leaves the panel visible; it is hidden within the next step.
    EXPECT_TRUE(login.gameObject().activeSelf());
    test().Step();
    EXPECT_FALSE(login.gameObject().activeSelf());
    ASSERT_TRUE(login.lostPanel);
    EXPECT_EQ(&login.lostPanel->transform().parent()->gameObject(), &Before().gameObject());
    EXPECT_NE(login.lostPanel->GetComponent<zereziv::LostPanel>(), nullptr);
    EXPECT_EQ(Logged("Not built yet: the notice board; making \"Prefabs/bbsPanel\" skipped"), 1u);
    EXPECT_FLOAT_EQ(http().requestTimer, zereziv::Login::LoginSeconds);

    // The request arrives at the server some time after it is sent, so frames are run until the
    // server has counted it.
    ASSERT_TRUE(RunUntil([&] { return server().RequestCount("/player/login") == 1; }));
    const auto sent = server().Requests("/player/login")[0];
    // Compared as text, so the order of the keys and the number type of pid are fixed as well as
    // the values.
    EXPECT_EQ(sent.body,
              R"({"country":"Unknown","pid":31,"platform":"android","channel":"Foreign_Google_Android"})");
    EXPECT_EQ(sent.headers.find("token"), std::string::npos);
}

} // namespace
