#include "HubFixture.h"
#include "merge/core/Qam_GameManager.h"

#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"

namespace hubtest {
namespace {

using zereziv::DataManager;
using zereziv::HttpManager;

class HubSceneTest : public HubFixture {
protected:
    std::string ActiveScene() {
        return world().activeScene() != nullptr ? world().activeScene()->name() : "";
    }
    bool Loaded(const std::string& scene) { return world().GetSceneByName(scene) != nullptr; }
    // The hub of the dress-up scene once it is back and logged in again, with the button that left it; the
    // way back may take some game time to leave, and leaves no error behind.
    void BackInTheDressUpScene(const char* back, const char* button, double leaving = 0.0) {
        ASSERT_TRUE(TapObject(back));
        test().StepSeconds(leaving);
        ASSERT_TRUE(RunUntil([this] {
            return Loaded("Start") && HttpManager::instance && HttpManager::instance->startPanel;
        }));
        ASSERT_TRUE(LoggedIn());
        EXPECT_EQ(ActiveScene(), "Start");
        StartPanel* hub = HttpManager::instance->startPanel.Get();
        ASSERT_NE(hub, nullptr);
        engine::Transform* again = hub->transform().Find(button);
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->gameObject().activeInHierarchy());
        EXPECT_NE(again->gameObject().GetComponent<engine::Button>(), nullptr);
        // The new hub is the only panel on the stack.
        ASSERT_EQ(Stack().size(), 1u);
        EXPECT_EQ(Stack().back().Get(), hub);
        EXPECT_EQ(test().ErrorCount(), 0u);
    }
};

TEST_F(HubSceneTest, TheMergeButtonClosesTheCloudsDropsTheSharedObjectAndLoadsTheMergeGame) {
    Boot();
    // A player who has finished the merge tutorial, whose mask would take the tap on the way back.
    engine::PlayerPrefs::SetInt("havePlayed", 1);
    engine::PlayerPrefs::SetInt("isGuide", 1);
    const auto store = DataManager::Instance();
    engine::GameObject* cloud = test().Find("ZezevodOvivObject/Before/Clouds/cloud_top");
    ASSERT_NE(cloud, nullptr);
    ASSERT_TRUE(Tap("bg/orderBtn"));
    // Once on the way, the hub takes neither way out again.
    NodeOf<engine::Button>("bg/orderBtn").Press();
    NodeOf<engine::Button>("bg/barBtn").Press();
    test().Step();
    // The shared object goes at once; the scene stays while the clouds close.
    EXPECT_EQ(HttpManager::instance, nullptr);
    EXPECT_EQ(engine::GameObject::Find("Common(Clone)"), nullptr);
    test().StepSeconds(0.5);
    EXPECT_EQ(cloud->transform().localPosition(), engine::Vector3(0.0f, 480.0f, 0.0f));
    EXPECT_EQ(ActiveScene(), "Start");
    EXPECT_EQ(DataManager::Instance(), store);

    test().StepSeconds(0.5);
    test().Step();
    EXPECT_EQ(ActiveScene(), "Qam");
    EXPECT_FALSE(Loaded("Start"));
    EXPECT_FALSE(Loaded("Bar"));
    // The data store went with the other managers.
    EXPECT_NE(DataManager::Instance(), store);
    // The advert manager dropped its callbacks and took the shared object along.
    EXPECT_EQ(test().CountLog("VQClear"), 1u);

    // The merge game starts up, and its game button leaves for the hub half a second later.
    ASSERT_TRUE(RunUntil(
        [] { return zereziv::Qam_GameManager::_instance && !zereziv::Qam_GameManager::_instance->isFirst; }));
    test().Step();
    BackInTheDressUpScene("Canvas/GameManager/MainPanel(Clone)/UI/DownButtonList/GameButton", "bg/orderBtn",
                          0.6);
}

TEST_F(HubSceneTest, TheCafeButtonLoadsTheCafeBesideTheSceneThenUnloadsTheScene) {
    Boot();
    const auto store = DataManager::Instance();
    const auto events = zereziv::EventManager::Instance();
    ASSERT_TRUE(Tap("bg/barBtn"));
    ASSERT_TRUE(RunUntil([this] { return Loaded("Bar") && !Loaded("Start"); }));
    EXPECT_EQ(ActiveScene(), "Bar");
    // The data store stays; the other managers are made afresh.
    EXPECT_EQ(DataManager::Instance(), store);
    EXPECT_NE(zereziv::EventManager::Instance(), events);
    EXPECT_NE(HttpManager::instance, nullptr);

    BackInTheDressUpScene("LeaveCanvas/leaveBtn", "bg/barBtn");
    // The cafe dropped the store on its way out: the dress-up scene filled a fresh one.
    EXPECT_NE(DataManager::Instance(), store);
    EXPECT_FALSE(DataManager::Instance()->languageDic.empty());
}

TEST_F(HubSceneTest, TheLabelsAreTheLanguageTextsOnceTheTablesAreLoaded) {
    Boot();
    const struct {
        const char* label;
        const char* text;
    } labels[] = {
        {"H5Button/Imagex/Text", "Mini Games"}, {"bar/BG/signinButton/Text", "Sign In"},
        {"bar/BG/orderButton/Text", "Tasks"},   {"bg/Room/Image/Text", "Room"},
        {"bg/orderBtn/Text", "Merge Cats"},     {"bar/BG/mailButton/Text", "Mail"},
        {"bar/BG/boardButton/Text", "Notices"}, {"btnBar/subButton/Imagex/Text", "VIP"},
        {"btnBar/wishBtn/Imagex/Text", "Wish"}, {"bg/Store/Image/Text", "Shop"},
        {"bg/barBtn/Image/Text", "Cat Cafe"},   {"btnBar/likeBtn/Imagex/Text", "Likes"},
    };
    for (const auto& row : labels) {
        EXPECT_EQ(NodeOf<engine::Text>(row.label).text, row.text) << row.label;
    }
    // The login reply's totals are on the counters.
    const auto store = DataManager::Instance();
    EXPECT_EQ(NodeOf<engine::Text>("Coin/Text").text, std::to_string(store->Coin()));
    EXPECT_EQ(NodeOf<engine::Text>("Diamond/Text").text, std::to_string(store->Diamond()));
}

TEST_F(HubSceneTest, OnATabletTheFeatureButtonsShrink) {
    const struct {
        float dpi;
        float scale;
    } screens[] = {{420.0f, 1.0f}, {100.0f, StartPanel::PadScale}};
    for (const auto& screen : screens) {
        WorldSettings settings;
        settings.dpi = screen.dpi;
        Boot(settings);
        EXPECT_EQ(Node("btnBar").transform().localScale(),
                  engine::Vector3(screen.scale, screen.scale, screen.scale))
            << screen.dpi;
    }
}

} // namespace
} // namespace hubtest
