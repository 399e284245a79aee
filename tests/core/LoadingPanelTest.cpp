/*
 * Runs the loading screen from its prefab in a test world and follows it from its first frame to
 * its removal. The fixture counts LoginedOpenPanel in opened_, and screen_ tells whether the
 * screen is still there. Tests build a root, hang the screen under it, place the bar where they
 * need it and drive it by stepping frames and broadcasting: DataLoaded brings the tip,
 * NetDataLoaded the login. The bar moves one step per frame, so the expected values are exact
 * positions and frame counts. The tips, the loading flag and the toast holder are reached through
 * shared objects outside the panel.
 */
#include "BootFixture.h"

#include "core/CallBackToken.h"
#include "core/EventCenter.h"
#include "core/FrameAnim.h"
#include "core/LoadInternetState.h"
#include "core/LoadingPanel.h"
#include "core/SmallTools.h"
#include "engine/scene/Find.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/HttpManager.h"

namespace {

using boottest::BootFixture;
using zereziv::EventCenter;
using zereziv::EventType;
using zereziv::LoadingPanel;

// The knob sits this far right of the fill's x in the template.
constexpr float KnobOffset = 400.0f;

class LoadingPanelTest : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        MakeWorld();
        // The listener captures this, so it must be removed before the fixture dies. The removal
        // in TearDown finds it through token_.
        EventCenter::AddListener(EventType::LoginedOpenPanel, zereziv::CallBack<>(token_, [this] { ++opened_; }));
    }
    void TearDown() override {
        // The empty lambda only fills the parameter. It is not the one that was added, so the
        // shared token_ has to identify the listener. The removal comes before the base class
        // tears down its part.
        EventCenter::RemoveListener(EventType::LoginedOpenPanel, zereziv::CallBack<>(token_, [] {}));
        BootFixture::TearDown();
    }

    // The dress-up scene's root, with or without its front canvas.
    engine::GameObject& MakeRoot(bool withBefore) {
        auto& root = world().CreateObject("ZezevodOvivObject");
        // The toast holder moves to this canvas when the screen goes, so a root without it tests a
        // removal that has nowhere to hand the holder.
        if (withBefore) {
            auto& before = world().CreateObject("Before", std::make_unique<engine::RectTransform>());
            before.AddComponent<engine::Canvas>();
            before.transform().SetParent(&root.transform(), false);
        }
        return root;
    }
    LoadingPanel& MakeScreen(engine::GameObject& root) {
        // As a child of the root, a screen that is still waiting goes when a test destroys the
        // root at the end of a case.
        engine::GameObject* screen = engine::Instantiate(std::string_view("Prefabs/loadingPanel"), &root.transform());
        // Both the prefab and its component are checked before a reference is formed. It throws
        // because ASSERT macros need a function that returns void, and this one returns a value.
        if (screen == nullptr || screen->GetComponentInChildren<LoadingPanel>() == nullptr) {
            throw std::runtime_error("no loading screen");
        }
        screen_ = screen;
        return *screen->GetComponentInChildren<LoadingPanel>();
    }
    // Places the bar as if it had run to x, and fixes the speed.
    static void PlaceBar(LoadingPanel& panel, float x, float speed) {
        // Fill and knob are placed together so that their distance starts at exactly KnobOffset. A
        // test can then see whether the bar moves them by the same amount.
        panel.slider->SetAnchoredPosition({x, 0.0f});
        panel.thumb->SetAnchoredPosition({x + KnobOffset, 0.0f});
        panel.speed = speed;
    }
    static float FillX(const LoadingPanel& panel) { return panel.slider->anchoredPosition().x; }
    static float KnobX(const LoadingPanel& panel) { return panel.thumb->anchoredPosition().x; }
    // The Ref turns false once the object is destroyed, where a raw pointer would be left
    // dangling.
    bool ScreenAlive() const { return static_cast<bool>(screen_); }
    // The shared object carries one HttpManager, so counting those in the world counts the shared
    // objects.
    std::size_t SharedObjects() { return engine::FindObjectsOfType<zereziv::HttpManager>(world()).size(); }

    zereziv::CallBackToken token_;
    int opened_ = 0;
    engine::Ref<engine::GameObject> screen_;
};

// Without a login the bar moves only in a frame that begins with the fill below -30, and always by
// a whole step, so it may stop beyond that point. From -800 at 17 it stands at -35 after 45
// frames, takes one more step to -18 and stays. From exactly -30 it does not move at all.
TEST_F(LoadingPanelTest, BeforeTheLoginTheBarStopsAtTheFirstFrameThatBeginsPastTheWaitPoint) {
    struct Case {
        const char* name;
        float start;
        float speed;
        float stop;
    } cases[] = {
        {"from the template's start", -800.0f, 17.0f, -18.0f},
        {"exactly at the wait point", -30.0f, 15.0f, -30.0f},
        {"just before it: one step past", -31.0f, 15.0f, -16.0f},
        {"lands short, then one more step", -45.0f, 19.0f, -26.0f},
        {"already past it", -29.5f, 16.0f, -29.5f},
    };
    for (const auto& c : cases) {
        auto& root = MakeRoot(true);
        auto& panel = MakeScreen(root);
        PlaceBar(panel, c.start, c.speed);
        // The longest case needs 46 frames, so 120 leave the bar at rest in each of them.
        test().Step(120);
        EXPECT_FLOAT_EQ(FillX(panel), c.stop) << c.name;
        EXPECT_FLOAT_EQ(KnobX(panel) - FillX(panel), KnobOffset) << c.name << ": the knob moves with the fill";
        // However long the login takes.
        test().Step(600);
        EXPECT_FLOAT_EQ(FillX(panel), c.stop) << c.name;
        EXPECT_TRUE(ScreenAlive()) << c.name;
        EXPECT_FALSE(zereziv::LoadInternetState::IsLoadingEnd) << c.name;
        // The root goes with its screen, and a frame passes before the next case creates another
        // root of the same name.
        world().Destroy(root);
        test().Step();
    }
}

// After the login each frame first adds 0.2 to the speed and then moves the fill by it. A frame
// that begins with the fill at -1 or beyond removes the screen instead. From -30 at 17 the steps
// are 17.2 and 17.4, which give -12.8 and 4.6, so the third frame removes it.
TEST_F(LoadingPanelTest, AfterTheLoginTheBarSpeedsUpAndTheScreenGoesOncePastTheEnd) {
    struct Case {
        const char* name;
        float start;
        float speed;
        int frames; // the frame in which the screen goes
        float lastX; // where the fill stood at the start of that frame
    } cases[] = {
        {"from -100", -100.0f, 15.0f, 8, 10.6f},
        {"from the wait point", -30.0f, 17.0f, 3, 4.6f},
        {"at the end already", -1.0f, 15.0f, 1, -1.0f},
        {"just short of the end", -1.5f, 15.0f, 2, 13.7f},
    };
    for (const auto& c : cases) {
        auto& root = MakeRoot(true);
        auto& panel = MakeScreen(root);
        // The first frame clears IsLoadingEnd, so it has to pass before the login sets the flag.
        // Placing the bar after it also keeps that frame out of the count.
        test().Step();
        PlaceBar(panel, c.start, c.speed);
        EventCenter::Broadcast(EventType::NetDataLoaded);
        EXPECT_TRUE(panel.isLogin) << c.name;
        EXPECT_TRUE(zereziv::LoadInternetState::IsLoadingEnd) << c.name;
        // This stops one frame short, so the position, the speed and the living screen are checked
        // just before the frame that removes it.
        test().Step(c.frames - 1);
        ASSERT_TRUE(ScreenAlive()) << c.name;
        EXPECT_NEAR(FillX(panel), c.lastX, 1e-3f) << c.name;
        // One increase per frame run so far: from -100 at 15, seven frames give 16.4.
        EXPECT_NEAR(panel.speed, c.speed + 0.2f * static_cast<float>(c.frames - 1), 1e-4f) << c.name;
        test().Step();
        EXPECT_FALSE(ScreenAlive()) << c.name;
        EXPECT_EQ(root.transform().childCount(), 1u) << c.name << ": only the front canvas is left";
        world().Destroy(root);
        test().Step();
    }
}

// The tip is drawn by index from tipsID and its text is looked up in languageDic. Draw 2 of
// {83001, 83002, 83003} picks 83003, "Third tip". An empty list leaves the text empty without an
// error, while an id missing from the dictionary, such as 99, leaves it empty and logs one.
TEST_F(LoadingPanelTest, TheScreenShowsARandomTipOnceTheTablesAreLoaded) {
    struct Case {
        const char* name;
        std::vector<int> tips;
        int draw;
        const char* shown;
        std::size_t errors;
    } cases[] = {
        {"the drawn tip", {83001, 83002, 83003}, 2, "Third tip", 0},
        {"the only tip", {83001}, 0, "First tip", 0},
        {"no tips", {}, -1, "", 0},
        {"a tip without a text", {99}, 0, "", 1},
    };
    for (const auto& c : cases) {
        auto data = zereziv::DataManager::Instance();
        data->tipsID = c.tips;
        data->languageDic = {{83001, "First tip"}, {83002, "Second tip"}, {83003, "Third tip"}};
        auto& root = MakeRoot(true);
        auto& panel = MakeScreen(root);
        auto* text = panel.transform().Find("Text")->gameObject().GetComponent<engine::Text>();
        EXPECT_EQ(text->text, "") << c.name;
        // A draw of -1 means that no number is queued, as an empty list has nothing to draw from.
        if (c.draw >= 0) {
            test().runtime().random().QueueInt(c.draw);
        }
        // Only errors logged during the broadcast count, not those from building the screen or
        // from earlier cases.
        const auto errorsBefore = test().ErrorCount();
        EventCenter::Broadcast(EventType::DataLoaded);
        EXPECT_EQ(text->text, c.shown) << c.name;
        EXPECT_EQ(test().ErrorCount() - errorsBefore, c.errors) << c.name;
        // An empty queue shows that the queued number was really used for the draw.
        EXPECT_EQ(test().runtime().random().queuedCount(), 0u) << c.name;
        world().Destroy(root);
        test().Step();
    }
}

TEST_F(LoadingPanelTest, OnlyTheFirstLoadingScreenMakesTheSharedObject) {
    // These bare roots have no canvas for the hub, so each time the client builds its panels it says so.
    const std::string panelsBuilt = "HttpManager: the scene has no \"ZezevodOvivObject/DefaultCanvas\" for its panels";
    auto& first = MakeRoot(true);
    MakeScreen(first);
    // No frame has passed yet, so the shared object is made while the screen is being
    // instantiated.
    EXPECT_EQ(SharedObjects(), 1u);
    ASSERT_NE(test().Find("Common(Clone)"), nullptr);
    EXPECT_EQ(Logged(panelsBuilt), 1u) << "the new client builds its panels";

    // The dress-up scene again, after the cafe: the client is there, and its panels are rebuilt.
    world().Destroy(first);
    // The first root and its screen are gone after this frame, but the shared object is not their
    // child and stays.
    test().Step();
    auto& again = MakeRoot(true);
    MakeScreen(again);
    test().Step();
    EXPECT_EQ(SharedObjects(), 1u);
    EXPECT_EQ(Logged(panelsBuilt), 2u) << "the panels are built again";

    LoadScene("Menu");
    EXPECT_EQ(SharedObjects(), 1u) << "the shared object outlives its scene";
}

TEST_F(LoadingPanelTest, ItsFirstSecondsMakeTheToastHolderAndRestTheEyes) {
    auto& root = MakeRoot(true);
    auto& panel = MakeScreen(root);
    // The flag is set by hand, as if left over from an earlier loading, to show that the first
    // frame clears it.
    zereziv::LoadInternetState::IsLoadingEnd = true;
    test().Step();
    EXPECT_FALSE(zereziv::LoadInternetState::IsLoadingEnd);
    ASSERT_TRUE(zereziv::SmallTools::_instance);
    auto& tools = zereziv::SmallTools::_instance.Value();
    ASSERT_TRUE(tools.tipRect);
    EXPECT_EQ(tools.tipRect->parent(), &panel.transform());
    ASSERT_TRUE(panel.frameAnim);
    EXPECT_TRUE(panel.frameAnim->enabled());
    // The eyes stop at one second and start again at three. The checks fall at about 1.05, 2.95
    // and 3.15 seconds, close to each switch but clear of it.
    test().StepSeconds(1.05);
    EXPECT_FALSE(panel.frameAnim->enabled()) << "the eyes rest after one second";
    test().StepSeconds(1.9);
    EXPECT_FALSE(panel.frameAnim->enabled());
    test().StepSeconds(0.2);
    EXPECT_TRUE(panel.frameAnim->enabled()) << "and play again two seconds later";
}

TEST_F(LoadingPanelTest, ItsRemovalHandsTheToastsOnAndOpensTheDailyPanels) {
    struct Case {
        const char* name;
        bool withBefore;
        bool holderSurvives;
    } cases[] = {
        {"with the front canvas", true, true},
        {"without it", false, false},
    };
    for (const auto& c : cases) {
        // The counter belongs to the fixture and would otherwise carry the first case's opening
        // into the second.
        opened_ = 0;
        auto& root = MakeRoot(c.withBefore);
        auto& panel = MakeScreen(root);
        test().Step();
        // The holder starts as a child of the screen. This Ref tells afterwards whether it was
        // moved away in time or destroyed with its parent.
        engine::Ref<engine::RectTransform> holder = zereziv::SmallTools::_instance->tipRect;
        ASSERT_TRUE(holder) << c.name;
        // From -2 the first frame adds 15.2 and reaches 13.2, and the second removes the screen,
        // hence the two steps below.
        PlaceBar(panel, -2.0f, 15.0f);
        EventCenter::Broadcast(EventType::NetDataLoaded);
        test().Step(2);
        ASSERT_FALSE(ScreenAlive()) << c.name;
        EXPECT_EQ(opened_, 1) << c.name;
        EXPECT_TRUE(zereziv::LoadInternetState::IsLoadingEnd) << c.name;
        EXPECT_EQ(static_cast<bool>(holder), c.holderSurvives) << c.name;
        if (c.holderSurvives) {
            EXPECT_EQ(holder->parent()->name(), "Before") << c.name;
            zereziv::SmallTools::_instance->ShowToast("still here", 0);
            EXPECT_EQ(zereziv::SmallTools::_instance->tip->text, "still here") << c.name;
        }
        // Its listeners are gone with it.
        EventCenter::Broadcast(EventType::DataLoaded);
        // A listener left behind would run on a destroyed panel here, and a second opening would
        // raise opened_ to 2.
        EventCenter::Broadcast(EventType::NetDataLoaded);
        EXPECT_EQ(opened_, 1) << c.name;
        world().Destroy(root);
        test().Step();
    }
}

TEST_F(LoadingPanelTest, InTheDressUpSceneTheTablesBringATipAndTheLoginEndsTheScreen) {
    LoadScene("Start");
    auto* screen = test().Find("ZezevodOvivObject/loadingPanel(Clone)");
    ASSERT_NE(screen, nullptr);
    screen_ = screen;
    // The text sits under the child "loading", so the path from the screen's root is one level
    // longer than the panel's own Find("Text").
    auto* text = test().Find("ZezevodOvivObject/loadingPanel(Clone)/loading/Text")->GetComponent<engine::Text>();
    // The tables load over a few frames.
    for (int frame = 0; frame < 120 && text->text.empty(); ++frame) {
        test().Step();
    }
    EXPECT_FALSE(text->text.empty()) << "a tip from the packaged tables";
    EXPECT_FALSE(zereziv::DataManager::Instance()->tipsID.empty());
    test().Step(120);
    EXPECT_TRUE(ScreenAlive()) << "the screen waits for the login";
    EventCenter::Broadcast(EventType::NetDataLoaded);
    // This is ample, as the bar already rests at its wait point. From -30 at speed 17 the screen
    // goes in the third frame.
    test().Step(60);
    EXPECT_FALSE(ScreenAlive());
    EXPECT_EQ(opened_, 1);
    ASSERT_TRUE(zereziv::SmallTools::_instance);
    EXPECT_EQ(zereziv::SmallTools::_instance->tipRect->parent()->name(), "Before");
    EXPECT_EQ(test().ErrorCount(), 0u);
}

} // namespace
