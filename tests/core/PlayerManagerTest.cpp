/*
 * Drives the player manager inside a simulated world and judges it by what it leaves behind: the
 * panel stack, the canvas scalers, opened links, logged lines and the quit flag. One test loads
 * the real "Start" scene, while the others build a bare scene root through MakeRoot. MakeWorld has
 * to come before either of them. Input, posted messages and destruction are checked after a Step,
 * since the frame is what carries them out.
 */
#include "BootFixture.h"
#include "BootPanels.h"

#include "core/EventManager.h"
#include "core/LoadingPanel.h"
#include "core/PlayerManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Find.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "features/StartPanel.h"
#include "net/HttpManager.h"
#include "zereziv/records/BodyJsonObject.h"
#include "zereziv/records/RoomJsonObject.h"

namespace {

using boottest::BootFixture;
using boottest::StackTypes;
using boottest::TestPanel;
using zereziv::PanelType;
using zereziv::PlayerManager;

// Tests call MakeRoot after MakeWorld, and may then use scaler_, which points at a component owned
// by that world's canvas object and is replaced by the next MakeRoot.
class PlayerManagerTest : public BootFixture {
protected:
    // A dress-up scene root with one canvas, whose player manager wakes once its fields are set.
    PlayerManager& MakeRoot(bool presetPad) {
        auto& root = world().CreateObject(PlayerManager::SceneRoot);
        // Kept inactive while it is assembled; on an active root the manager would wake inside
        // AddComponent, before IsPad and CanvasGroup hold their values.
        root.SetActive(false);
        auto& canvas = world().CreateObject("DefaultCanvas", std::make_unique<engine::RectTransform>());
        canvas.transform().SetParent(&root.transform(), false);
        canvas.AddComponent<engine::Canvas>();
        scaler_ = &canvas.AddComponent<engine::CanvasScaler>();
        auto& manager = root.AddComponent<PlayerManager>();
        manager.IsPad = presetPad;
        manager.CanvasGroup = {scaler_};
        // Waking happens within this call: the back tests find the hub on the stack straight after
        // MakeRoot, with no Step between.
        root.SetActive(true);
        return manager;
    }
    // Gives null both when the loading screen is absent and when it carries no scaler, so callers
    // assert on the result before reading it.
    engine::CanvasScaler* LoadingScaler() {
        auto* screen = test().Find("ZezevodOvivObject/loadingPanel(Clone)");
        return screen != nullptr ? screen->GetComponent<engine::CanvasScaler>() : nullptr;
    }
    // The scene root's canvas gets the real hub from the shared object's client, first on the stack.
    static bool HubAtTheBottom() {
        const auto& stack = zereziv::DataManager::Instance()->PanelStack();
        const auto& http = zereziv::HttpManager::instance;
        // Compares object identity, not panel type, so another panel of type Start would not pass.
        // The earlier conditions guard the pointer reads and front() on an empty stack.
        return http && http->startPanel && !stack.empty() && stack.front().Get() == http->startPanel.Get();
    }
    // The key press is only noticed when a frame runs, so the step belongs here and callers can
    // check the stack at once.
    void PressBack() {
        test().runtime().input().PressKey(engine::KeyCode::Escape);
        test().Step();
    }

    engine::CanvasScaler* scaler_ = nullptr;
    std::vector<std::string> journal_;
};

TEST_F(PlayerManagerTest, TheDressUpSceneComesUpWithItsLoadingScreenAndSharedObject) {
    MakeWorld();
    // Turned off beforehand, so that the later check for true proves that bringing up the scene
    // switched it on.
    engine::Input::SetSimulateMouseWithTouches(false);
    LoadScene("Start");
    ASSERT_EQ(ActiveScene(), "Start");
    ASSERT_TRUE(PlayerManager::Instance);
    auto* screen = test().Find("ZezevodOvivObject/loadingPanel(Clone)");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(engine::GameObject::FindWithTag("loadingPanel"), screen);
    EXPECT_NE(screen->GetComponentInChildren<zereziv::LoadingPanel>(), nullptr);

    auto* common = test().Find("Common(Clone)");
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(&common->scene(), &world().persistentScene()) << "the shared object survives scene changes";
    EXPECT_FALSE(common->GetComponent<zereziv::HttpManager>()->IsDebug);

    // Reading the handle is allowed here because the ASSERT_TRUE above has already ended the test
    // if no manager woke.
    const auto& manager = PlayerManager::Instance.Value();
    EXPECT_EQ(manager.PlayerTransform->name(), "Player");
    // The suit grids are the contents of the suit shop's two scroll lists.
    EXPECT_EQ(manager.TaoTransform->parent()->parent()->name(), "TaoScroll");
    EXPECT_EQ(manager.RoomTaoTransform->parent()->parent()->name(), "RoomTaoScroll");
    EXPECT_EQ(manager.RoomCreateTransform->name(), "Room");
    EXPECT_EQ(manager.Good_Parent->name(), "Good_Parent");
    EXPECT_EQ(manager.CanvasGroup.size(), 2u);
    // The diagonal is about 2203 pixels, and 2203 / 420 is about 5.2, far under the tablet border
    // that the TabletCase values pin down.
    EXPECT_FALSE(manager.IsPad) << "a 1080 x 1920 phone at 420 dpi";

    EXPECT_TRUE(engine::Input::simulateMouseWithTouches()) << "touches act as clicks";
    EXPECT_TRUE(engine::Application::runInBackground());
    EXPECT_TRUE(test().Find("ZezevodOvivObject/Before"));
    EXPECT_TRUE(test().Find("ZezevodOvivObject/DefaultCanvas/mask"));
    // Runs further frames so that errors raised by later updates are counted as well as those from
    // loading.
    test().Step(10);
    EXPECT_EQ(test().ErrorCount(), 0u) << "the scene and its templates read cleanly";
}

// One screen and its outcome: width and height are in pixels, preset is IsPad before the manager
// wakes, and pad is IsPad afterwards.
struct TabletCase {
    std::string name;
    int width;
    int height;
    float dpi;
    bool preset;
    bool pad;
};

class TabletRuleTest : public PlayerManagerTest, public ::testing::WithParamInterface<TabletCase> {};

TEST_P(TabletRuleTest, ALargeScreenOrAPresetSwitchesTheScalersToHeightMatching) {
    const auto& c = GetParam();
    // The screen is part of the settings the world is made with, so it must be filled in before
    // MakeWorld; the manager measures it on waking.
    engine::ApplicationSettings application;
    application.screenWidth = c.width;
    application.screenHeight = c.height;
    application.dpi = c.dpi;
    MakeWorld(application);
    auto& manager = MakeRoot(c.preset);
    test().Step();
    EXPECT_EQ(manager.IsPad, c.pad);
    // A matchWidthOrHeight of 1 scales by height and 0 scales by width.
    EXPECT_EQ(scaler_->matchWidthOrHeight, c.pad ? 1.0f : 0.0f);
    ASSERT_NE(LoadingScaler(), nullptr);
    EXPECT_EQ(LoadingScaler()->matchWidthOrHeight, c.pad ? 1.0f : 0.0f)
        << "the loading screen follows the layout";
}

// As diagonal over dpi, the border lies at 21: 2100 / 100 = 21 is a tablet, 2100 / 101 = 20.8 is
// not, and the 1536 x 2048 screen at 2560 / 264 = 9.7 keeps the phone layout. A dpi of zero or
// less must not count as a huge screen. The preset wins over the measurement, as the last case
// would be a phone by size.
INSTANTIATE_TEST_SUITE_P(
    Screens, TabletRuleTest,
    ::testing::Values(TabletCase{"ipad_1536x2048_at_264dpi", 1536, 2048, 264.0f, false, false},
                      TabletCase{"phone_1080x1920_at_420dpi", 1080, 1920, 420.0f, false, false},
                      TabletCase{"big_2048x2732_at_100dpi", 2048, 2732, 100.0f, false, true},
                      // A diagonal of 2100 pixels at 100 dpi measures 7 exactly.
                      TabletCase{"exactly_7_1260x1680_at_100dpi", 1260, 1680, 100.0f, false, true},
                      TabletCase{"just_under_7_1260x1680_at_101dpi", 1260, 1680, 101.0f, false, false},
                      TabletCase{"dpi_0", 1080, 1920, 0.0f, false, false},
                      TabletCase{"dpi_negative", 1080, 1920, -1.0f, false, false},
                      TabletCase{"preset_on_a_phone", 1080, 1920, 420.0f, true, true}),
    boottest::CaseName());

// Escape acts on the hub alone: [Start] becomes [Start, Exit], while [Start, Shop] stays as it is.
// With IsDebug set, the same key takes Shop off and leaves [Start].
TEST_F(PlayerManagerTest, TheBackKeyClosesOnlyAtTheHubUnlessDebugging) {
    struct Case {
        const char* name;
        bool secondPanel;
        bool debug;
        std::vector<PanelType> after;
    } cases[] = {
        {"hub alone opens the exit panel", false, false, {PanelType::Start, PanelType::Exit}},
        {"a second panel stays open", true, false, {PanelType::Start, PanelType::Shop}},
        {"debugging closes the second panel", true, true, {PanelType::Start}},
    };
    for (const auto& c : cases) {
        MakeWorld();
        MakeRoot(false);
        ASSERT_TRUE(HubAtTheBottom()) << c.name;
        // Making a panel does not put it on the stack; it merely exists for the controller to
        // enter. Exit must exist before the key is pressed, or the hub case would have nothing to
        // open.
        TestPanel::Make(world(), PanelType::Exit, journal_);
        TestPanel::Make(world(), PanelType::Shop, journal_);
        if (c.secondPanel) {
            zereziv::PanelController::Instance()->EnterPanel(PanelType::Shop);
        }
        test().Step();
        ASSERT_TRUE(zereziv::HttpManager::instance) << c.name;
        // Written in every case, true or false, so that no case depends on the flag's earlier
        // value. It has to follow MakeRoot, which brings up the HttpManager instance.
        zereziv::HttpManager::instance->IsDebug = c.debug;
        PressBack();
        EXPECT_EQ(StackTypes(), c.after) << c.name;
        EXPECT_TRUE(HubAtTheBottom()) << c.name;
    }
}

// Here "0" closes Shop without IsDebug, unlike the Escape key. At the hub it opens Exit instead,
// so the hub itself stays on the stack.
TEST_F(PlayerManagerTest, TheDeviceSideBackResultClosesQuitsOrDoesNothing) {
    struct Case {
        const char* name;
        const char* arg;
        bool secondPanel;
        std::vector<PanelType> after;
        bool quits;
    } cases[] = {
        {"0 closes the top panel", "0", true, {PanelType::Start}, false},
        {"0 at the hub opens the exit panel", "0", false, {PanelType::Start, PanelType::Exit}, false},
        {"-1 quits", "-1", true, {PanelType::Start, PanelType::Shop}, true},
        {"1 does nothing", "1", true, {PanelType::Start, PanelType::Shop}, false},
        {"empty does nothing", "", false, {PanelType::Start}, false},
    };
    for (const auto& c : cases) {
        MakeWorld();
        auto& manager = MakeRoot(false);
        ASSERT_TRUE(HubAtTheBottom()) << c.name;
        TestPanel::Make(world(), PanelType::Exit, journal_);
        TestPanel::Make(world(), PanelType::Shop, journal_);
        if (c.secondPanel) {
            zereziv::PanelController::Instance()->EnterPanel(PanelType::Shop);
        }
        // The device side reaches it by object and method name.
        world().PostMessage(PlayerManager::SceneRoot, "BackPressedResult", c.arg);
        // The message is posted rather than called, so its effect is checked after a frame has
        // run.
        test().Step();
        EXPECT_EQ(StackTypes(), c.after) << c.name;
        EXPECT_TRUE(HubAtTheBottom()) << c.name;
        // Quitting shows up as a request on the world; with "-1" the stack still holds Start and
        // Shop.
        EXPECT_EQ(world().quitRequested(), c.quits) << c.name;
        EXPECT_TRUE(manager.enabled());
    }
}

TEST_F(PlayerManagerTest, TheStoreLinkNamesTheAppAndExitQuits) {
    MakeWorld();
    std::vector<std::string> opened;
    // Collects the links in a local list, so nothing is really opened and both calls can be
    // compared in order.
    test().runtime().SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    auto& manager = MakeRoot(false);
    manager.OnClickOpenStore();
    PlayerManager::OpenAppStore();
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=com.zereziv.dressup",
                                                "market://details?id=com.zereziv.dressup"}));
    // Checked before ExitGame, so the request seen afterwards can only come from that call and not
    // from opening the store.
    EXPECT_FALSE(world().quitRequested());
    manager.ExitGame();
    EXPECT_TRUE(world().quitRequested());
}

TEST_F(PlayerManagerTest, ItemClicksReachTheBuildersOnlyWhileTheSceneLives) {
    MakeWorld();
    auto& manager = MakeRoot(false);
    // The builders are recognised by these log lines, counted by exact text, so rewording either
    // message in the manager means changing it here too.
    const std::string body = "PlayerManager.ChangeBodyImage: no item or no doll to put it on";
    const std::string room = "Not built yet: the room items; placing a room item from its cell skipped";
    auto events = zereziv::EventManager::Instance();
    // An empty item is enough: the builder's complaint about it proves that the click arrived.
    events->CreateBodyItemAtTransform(std::make_shared<zereziv::BodyJsonObject>(),
                                      manager.PlayerTransform.Get(), false);
    events->RoomOnClick(std::make_shared<zereziv::RoomJsonObject>());
    EXPECT_EQ(Logged(body), 1u);
    EXPECT_EQ(Logged(room), 1u);

    world().Destroy(manager.gameObject());
    // Lets the destruction finish before the handle and the subscriptions are tested.
    test().Step();
    EXPECT_FALSE(PlayerManager::Instance);
    // The event manager outlives the scene root, so a subscription left behind would call into a
    // destroyed manager. The parent is null because PlayerTransform went with its owner.
    events->CreateBodyItemAtTransform(std::make_shared<zereziv::BodyJsonObject>(), nullptr, false);
    events->RoomOnClick(std::make_shared<zereziv::RoomJsonObject>());
    // The count stays at the 1 logged before the destruction; a 2 would mean the handler still
    // ran.
    EXPECT_EQ(Logged(body), 1u) << "unsubscribed when the scene root went";
    EXPECT_EQ(Logged(room), 1u);
}

} // namespace
