// The hub as a player meets it: the dress-up scene started against a real local game server, logged in,
// then played by taps and replies.
#include "tests/net/LoginFixture.h"

#include "core/AwardPanel.h"
#include "core/Boom.h"
#include "core/CoinUI.h"
#include "core/DiamondUI.h"
#include "core/EffectItem.h"
#include "core/PanelController.h"
#include "core/PlayerManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInjector.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "features/StartPanel.h"
#include "merge/core/Qam_DataManager.h"
#include "net/messages/BackMsgRewards.h"
#include "net/messages/SendMsgRewards.h"
#include "net/messages/SendMsgShop.h"
#include "zereziv/BodyColorCtr.h"
#include "zereziv/BodyItem.h"
#include "zereziv/TintColor.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using logintest::LoginFixture;
using zereziv::DataManager;
using zereziv::EventCenter;
using zereziv::EventType;
using zereziv::HttpManager;
using zereziv::PanelType;
using zereziv::StartPanel;

class HubScenarioTest : public LoginFixture {
public:
    // Plays one scenario, which ends without an error line.
    void Play(void (*scenario)(HubScenarioTest&)) {
        scenario(*this);
        EXPECT_EQ(test().ErrorCount(), 0u);
    }

    static StartPanel& Hub() { return HttpManager::instance->startPanel.Value(); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeInHierarchy();
    }
    static std::string SpriteName(const std::shared_ptr<engine::Sprite>& sprite) {
        return sprite ? sprite->name() : std::string();
    }
    // The top panel of the stack.
    static PanelType Top() { return DataManager::Instance()->PanelStack().back()->MyType(); }

    // Started and logged in, at the hub with the loading screen gone.
    void AtHub(std::int32_t storedPid = 0) {
        Boot(1.0f / 60.0f, storedPid);
        ASSERT_TRUE(LoggedIn());
        ASSERT_TRUE(HttpManager::instance->startPanel);
        // Out of the rate window the login opened, and past the hub's first frame.
        test().StepSeconds(0.2);
    }
    std::int32_t Pid() const { return engine::PlayerPrefs::GetInt("pid"); }

    // Waits for the next heartbeat reply the game has handled.
    bool NextHeartbeat(double after) {
        const std::size_t before = server().RequestCount("/player/heart");
        test().StepSeconds(after);
        return RunUntil([&] {
            return server().RequestCount("/player/heart") > before && http().RequestsInFlight() == 0;
        });
    }

    bool Tap(const std::string& path) {
        engine::PointerInjector pointer(test().runtime().input(), [this] { test().Step(); });
        return pointer.TapObject(path);
    }
    // The path of an object of the hub, for taps.
    static std::string HubPath(const std::string& child) {
        std::string path = child;
        for (const engine::Transform* node = &Hub().transform(); node != nullptr; node = node->parent()) {
            path = node->name() + "/" + path;
        }
        return path;
    }

    // Saves an outfit into the player's first outfit slot on the server.
    void SaveFirstOutfit(const std::vector<std::shared_ptr<zereziv::BodyJsonObject>>& outfit) {
        zereziv::SendMsg::Save save;
        save.type = 0;
        save.id = 1;
        save.data = std::make_shared<zereziv::SendMsg::Save::Data>();
        save.data->param1 = nlohmann::ordered_json::array();
        for (const auto& item : outfit) {
            save.data->param1.push_back(engine::json::ToJsonValue(*item));
        }
        http().Send(EventType::Save, save, true, true);
        ASSERT_TRUE(RunUntil(
            [&] { return server().RequestCount("/player/save") == 1 && http().RequestsInFlight() == 0; }));
        ASSERT_EQ(server().Requests("/player/save")[0].code, 0);
    }

    // The first outfit suit's items, in the suit's order.
    static std::vector<std::shared_ptr<zereziv::BodyJsonObject>> FirstSuit() {
        const auto store = DataManager::Instance();
        std::vector<std::shared_ptr<zereziv::BodyJsonObject>> items;
        for (const auto& [id, suit] : store->TaoJson()) {
            if (suit->dressType == 0) {
                for (const int item : suit->group.itemId) {
                    items.push_back(store->BodyJson().at(item));
                }
                break;
            }
        }
        return items;
    }
};

// A feature's reply handler that stores the new gold total of a daily sign-in, as the sign-in panel does.
class SignHandler {
public:
    SignHandler() { EventCenter::AddListener(EventType::Sign, Listener()); }
    ~SignHandler() { EventCenter::RemoveListener(EventType::Sign, Listener()); }
    SignHandler(const SignHandler&) = delete;
    SignHandler& operator=(const SignHandler&) = delete;

    bool answered = false;

private:
    zereziv::CallBack<std::string> Listener() {
        return {token_, [this](const std::string& text) {
                    auto reply = engine::json::FromJson<zereziv::BackMsg::Sign>(text);
                    ASSERT_TRUE(reply);
                    ASSERT_EQ(reply.Value().code, 0);
                    ASSERT_EQ(reply.Value().data->rewardType, 1);
                    DataManager::Instance()->Coin(reply.Value().data->rewardData);
                    answered = true;
                }};
    }
    zereziv::CallBackToken token_;
};

void HubShowsTheAccount(HubScenarioTest& test) {
    test.AtHub();
    const auto reply = test.LastLoginReply();
    StartPanel& hub = HubScenarioTest::Hub();
    ASSERT_TRUE(hub.headIcon);
    EXPECT_EQ(HubScenarioTest::SpriteName(hub.headIcon->sprite), reply["avatar"].get<std::string>());
    auto* coin = hub.GetComponentInChildren<zereziv::CoinUI>();
    auto* diamond = hub.GetComponentInChildren<zereziv::DiamondUI>();
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(diamond, nullptr);
    EXPECT_EQ(coin->mText->text, std::to_string(reply["gold"].get<int>()));
    EXPECT_EQ(diamond->mText->text, std::to_string(reply["diamond"].get<int>()));
    // The ticket counter is the likes panel's to write; the total is in the store for it.
    EXPECT_EQ(DataManager::Instance()->Ticket(), reply["ticket"].get<int>());
    EXPECT_EQ(HubScenarioTest::Top(), PanelType::Start);

    // The head opens the account panel with the player's name, id and head picture.
    ASSERT_TRUE(test.Tap(HubScenarioTest::HubPath("headButton")));
    test.test().StepSeconds(0.2);
    EXPECT_EQ(HubScenarioTest::Top(), PanelType::Login);
    auto* account = LoginFixture::AccountPanel();
    ASSERT_NE(account, nullptr);
    ASSERT_TRUE(account->nameLabel);
    EXPECT_EQ(account->nameLabel->text, reply["name"].get<std::string>());
    EXPECT_EQ(account->idLabel->text, std::to_string(test.Pid()));
    EXPECT_EQ(HubScenarioTest::SpriteName(account->head->sprite), reply["avatar"].get<std::string>());
    zereziv::PanelController::Instance()->BackFunction();
    EXPECT_EQ(HubScenarioTest::Top(), PanelType::Start);

    // The first heartbeat, a second after the login: each dot as the server reports it.
    ASSERT_TRUE(test.NextHeartbeat(1.0));
    test.test().Step();
    const auto markers = nlohmann::json::parse(test.server().Requests("/player/heart").back().reply)["data"];
    ASSERT_TRUE(markers.is_array());
    const engine::Ref<engine::GameObject>* dots[] = {nullptr, &hub.emailRed, &hub.signRed, &hub.orderRed};
    for (const auto& marker : markers) {
        const int type = marker["type"].get<int>();
        if (type >= 1 && type <= 3) {
            EXPECT_EQ(HubScenarioTest::Shown(*dots[type]), marker["status"].get<bool>()) << marker.dump();
        }
    }
    // A new player has not signed in today.
    EXPECT_TRUE(HubScenarioTest::Shown(hub.signRed));
    EXPECT_TRUE(HubScenarioTest::Shown(hub.Tip));

    // Signed in, and mail with a reward arrived: 40 s later the next heartbeat moves the dots and the tip.
    SignHandler handler;
    test.http().Send(EventType::Sign, zereziv::SendMsg::Sign{}, true, true);
    ASSERT_TRUE(test.RunUntil([&] { return handler.answered; }));
    test.server().control().AddMail(test.Pid(), "Gift", "For you", "1*50");
    ASSERT_TRUE(test.NextHeartbeat(40.0));
    test.test().Step();
    EXPECT_FALSE(HubScenarioTest::Shown(hub.signRed));
    EXPECT_TRUE(HubScenarioTest::Shown(hub.emailRed));
    EXPECT_TRUE(HubScenarioTest::Shown(hub.Tip));
    EXPECT_EQ(hub.CatTip, PanelType::Email);
    EXPECT_EQ(HubScenarioTest::SpriteName(hub.logoImage->sprite), "email");
}

void RewardsShowLastInFirstOut(HubScenarioTest& test) {
    test.AtHub();
    StartPanel& hub = HubScenarioTest::Hub();
    ASSERT_TRUE(hub.awardPanel);
    zereziv::AwardPanel& award = hub.awardPanel.Value();
    const int goldBefore = DataManager::Instance()->Coin();

    SignHandler handler;
    test.http().Send(EventType::Sign, zereziv::SendMsg::Sign{}, true, true);
    ASSERT_TRUE(test.RunUntil([&] { return handler.answered; }));
    const int rise = DataManager::Instance()->Coin() - goldBefore;
    ASSERT_GT(rise, 0);
    test.test().Step();
    EXPECT_EQ(HubScenarioTest::Top(), PanelType::Award);
    EXPECT_EQ(award.numText->text, "X" + std::to_string(rise));
    EXPECT_EQ(HubScenarioTest::SpriteName(award.autoImage->sprite), "Gold");

    // A second reward before the first is confirmed is shown first.
    DataManager::Instance()->Diamond(DataManager::Instance()->Diamond() + 5);
    test.test().Step();
    EXPECT_EQ(award.numText->text, "X5");
    EXPECT_EQ(HubScenarioTest::SpriteName(award.autoImage->sprite), "Diamond");
    EXPECT_EQ(award.awardItems.size(), 2u);

    // Confirming the diamonds bursts them towards the diamond counter; the gold follows after the burst.
    const std::string confirm = "ZezevodOvivObject/Before/" + award.gameObject().name() + "/Image/gongxi";
    ASSERT_TRUE(test.Tap(confirm));
    ASSERT_TRUE(zereziv::Boom::_instance);
    zereziv::Boom& boom = zereziv::Boom::_instance.Value();
    EXPECT_EQ(boom.target.Get(), boom.DiamondPos.Get());
    EXPECT_EQ(award.awardItems.size(), 1u);
    test.test().StepSeconds(1.0);
    // Every bit has reached the counter and hidden itself.
    test.test().StepSeconds(0.75);
    for (auto* bit : boom.gameObject().GetComponentsInChildren<zereziv::EffectItem>(true)) {
        EXPECT_FALSE(bit->gameObject().activeSelf()) << bit->gameObject().name();
    }
    test.test().StepSeconds(0.2);
    EXPECT_EQ(HubScenarioTest::Top(), PanelType::Award);
    EXPECT_EQ(award.numText->text, "X" + std::to_string(rise));

    ASSERT_TRUE(test.Tap(confirm));
    EXPECT_EQ(boom.target.Get(), boom.CoinPos.Get());
    test.test().StepSeconds(2.0);
    EXPECT_TRUE(award.awardItems.empty());
    EXPECT_EQ(HubScenarioTest::Top(), PanelType::Start);
}

void HubDollWearsTheSavedOutfit(HubScenarioTest& test) {
    test.AtHub();
    const auto outfit = HubScenarioTest::FirstSuit();
    ASSERT_FALSE(outfit.empty());
    test.SaveFirstOutfit(outfit);
    const int pid = test.Pid();

    // The next start shows the saved outfit on the hub's doll in place of the default figure.
    test.AtHub(pid);
    StartPanel& hub = HubScenarioTest::Hub();
    EXPECT_FALSE(hub.ren->gameObject().activeSelf());
    ASSERT_TRUE(hub.playerClone->gameObject().activeInHierarchy());
    std::vector<int> worn;
    for (auto* layer : hub.playerClone->gameObject().GetComponentsInChildren<zereziv::BodyItem>()) {
        worn.push_back(layer->myJsonObject ? layer->myJsonObject->zerezivID : 0);
        // Each layer draws at its record's order, below the hub's own by the copy's drop.
        if (layer->myJsonObject) {
            EXPECT_EQ(layer->Image()->sortingOrder(),
                      layer->myJsonObject->layerIndex01 - StartPanel::CloneOrderDrop)
                << layer->gameObject().name();
        }
    }
    for (const auto& item : outfit) {
        if (item->BigEquipTypeID != zereziv::BigEquipTypeID::BeiJing) {
            EXPECT_NE(std::find(worn.begin(), worn.end(), item->zerezivID), worn.end()) << item->zerezivID;
        }
    }
}

void HairTintReachesTheMainDollOnly(HubScenarioTest& test) {
    test.AtHub();
    test.SaveFirstOutfit(HubScenarioTest::FirstSuit());
    test.AtHub(test.Pid());
    engine::Transform& doll = zereziv::PlayerManager::Instance->PlayerTransform.Value();
    StartPanel& hub = HubScenarioTest::Hub();
    auto white = [](engine::Transform& root, const char* layer) {
        return root.Find(layer)->GetComponent<zereziv::BodyColorCtr>()->white->color;
    };
    const engine::Color copyFringe = white(hub.playerClone.Value(), "FrontHair");
    const engine::Color copyBack = white(hub.playerClone.Value(), "backHair");

    const int code = 12;
    zereziv::EventManager::Instance()->BodyColorChange(zereziv::BigEquipTypeID::LiuHai, code, false);
    zereziv::EventManager::Instance()->BodyColorChange(zereziv::BigEquipTypeID::HouTouFa, code, false);
    const auto wanted = zereziv::TintColor(code);
    ASSERT_TRUE(wanted);
    EXPECT_EQ(white(doll, "FrontHair"), *wanted);
    EXPECT_EQ(white(doll, "backHair"), *wanted);
    EXPECT_EQ(white(hub.playerClone.Value(), "FrontHair"), copyFringe);
    EXPECT_EQ(white(hub.playerClone.Value(), "backHair"), copyBack);
}

void CatShowsTheStoredMergeLevel(HubScenarioTest& test) {
    // The merge game left its highest ball level in the stored preferences.
    test.MakeWorld();
    engine::PlayerPrefs::SetInt(zereziv::Qam_Const::Qam_CubeMaxLv, 12);
    zereziv::Qam_DataManager::SetInstance(nullptr);
    test.world().LoadScene("Start");
    test.test().Step();
    ASSERT_TRUE(test.LoggedIn());
    test.test().StepSeconds(0.2);
    engine::Transform* cat = HubScenarioTest::Hub().transform().Find("MainCat/Cat");
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(HubScenarioTest::SpriteName(cat->GetComponent<engine::Image>()->sprite), "12");
    EXPECT_EQ(cat->Find("Lv/Text")->GetComponent<engine::Text>()->text, "12");
}

TEST_F(HubScenarioTest, ShowsTheAccountAndTheHeartbeatsDots) {
    Play(HubShowsTheAccount);
}
TEST_F(HubScenarioTest, RewardsShowLastInFirstOut) {
    Play(RewardsShowLastInFirstOut);
}
TEST_F(HubScenarioTest, DollWearsTheSavedOutfit) {
    Play(HubDollWearsTheSavedOutfit);
}
TEST_F(HubScenarioTest, HairTintReachesTheMainDollOnly) {
    Play(HairTintReachesTheMainDollOnly);
}
TEST_F(HubScenarioTest, CatShowsTheStoredMergeLevel) {
    Play(CatShowsTheStoredMergeLevel);
}

} // namespace
