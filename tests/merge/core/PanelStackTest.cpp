/*
 * Drives PanelController over a small scene: a canvas with a mask, a bottom panel and overlays of
 * chosen types. Tests open and close panels by type, then read the stack kept in Qam_DataManager,
 * the mask's enabled flag and its place among the siblings, or the tween's alpha and scale. Each
 * test makes its overlays, steps one frame and then fetches the controller; keep that order in new
 * tests.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "merge/core/PanelController.h"
#include "merge/core/Qam_DataManager.h"
#include "merge/core/StandardPanel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using zereziv::Qam_DataManager;
using zereziv::Qam_PanelType;
using zereziv::Qam_Cat::PanelBase;
using zereziv::Qam_Cat::PanelController;
using zereziv::Qam_Cat::StandardPanel;

// The bottom of the stack, as the main screen is.
class BottomPanel final : public PanelBase {
public:
    using PanelBase::CP_OnPanelEnterFromNext;
    using PanelBase::OP_OnPanelExitToNext;

    bool OpenChangePre() const override { return false; }
    bool CloseChangePre() const override { return false; }
    Qam_PanelType MyType() const override { return Qam_PanelType::Main; }
    // The panel puts itself on the stack, so Main is there before a test opens anything.
    void OnPanelCreated() override { Qam_DataManager::Instance()->PanelStack().emplace_back(this); }
    void ON_OnPanelEnterFromPre() override {}
    void OP_OnPanelExitToNext() override {}
    void CP_OnPanelEnterFromNext() override {}
    void CC_OnPanelExitToPre() override {}
};

// An overlay of a chosen type that opens with the standard tween.
class OverlayPanel final : public StandardPanel {
public:
    // AddComponent takes no constructor arguments here, so the wanted type is handed over through
    // this static.
    static inline Qam_PanelType nextType = Qam_PanelType::Store;

    Qam_PanelType MyType() const override { return type_; }
    void OnPanelCreated() override { OnInitSqAni(); }

private:
    // Copied once at construction; setting nextType for a later overlay leaves this one's type
    // alone.
    Qam_PanelType type_ = nextType;
};

class PanelStackTest : public ::testing::Test {
protected:
    // Both singletons are dropped before any panel is made, so no stack or controller of an
    // earlier test is carried over. The mask becomes the canvas's first child and the bottom panel
    // its second; overlays follow.
    void SetUp() override {
        Qam_DataManager::SetInstance(nullptr);
        PanelController::SetInstance(nullptr);
        canvas = &engine::GameObject::Create("Panels");
        engine::GameObject& maskObject = engine::GameObject::Create("mask");
        maskObject.transform().SetParent(&canvas->transform());
        mask = &maskObject.AddComponent<engine::Image>();
        // Starts off, so that a mask found enabled later was switched on by opening a panel.
        mask->SetEnabled(false);
        engine::GameObject& bottomObject = engine::GameObject::Create("MainPanel");
        bottomObject.transform().SetParent(&canvas->transform());
        bottom = &bottomObject.AddComponent<BottomPanel>();
    }
    // Runs while the test member still exists, so the singletons are let go before the world is
    // destroyed.
    void TearDown() override {
        Qam_DataManager::SetInstance(nullptr);
        PanelController::SetInstance(nullptr);
    }

    // A closed overlay (faded out, shrunk to nothing) after the panels made so far.
    OverlayPanel& Overlay(Qam_PanelType type) {
        engine::GameObject& object = engine::GameObject::Create(engine::EnumToString(type) + "Panel");
        object.transform().SetParent(&canvas->transform());
        object.transform().SetLocalScale({0.0f, 0.0f, 0.0f});
        object.AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
        // Must come before AddComponent, which constructs the panel and thereby reads the static.
        OverlayPanel::nextType = type;
        return object.AddComponent<OverlayPanel>();
    }

    // Lists the types from the bottom of the stack to its top, so Main comes first.
    std::vector<Qam_PanelType> Stack() const {
        std::vector<Qam_PanelType> types;
        for (const auto& panel : Qam_DataManager::Instance()->PanelStack()) {
            types.push_back(panel->MyType());
        }
        return types;
    }

    engine::testing::TestWorld test;
    // These three point into the scene of the world above and own nothing.
    engine::GameObject* canvas = nullptr;
    engine::Image* mask = nullptr;
    BottomPanel* bottom = nullptr;
};

TEST_F(PanelStackTest, OpeningPushesOnceAndClosingReturnsToTheMainPanel) {
    Overlay(Qam_PanelType::Store);
    Overlay(Qam_PanelType::Turn);
    test.Step();
    const auto controller = PanelController::Instance();

    controller->EnterPanel(Qam_PanelType::Store);
    // Store is already on top, so this request adds no second entry.
    controller->GotoPanel(Qam_PanelType::Store);
    EXPECT_EQ(Stack(), (std::vector{Qam_PanelType::Main, Qam_PanelType::Store}));
    // Only the top is compared: a panel lower in the stack goes on again.
    controller->EnterPanel(Qam_PanelType::Turn);
    controller->EnterPanel(Qam_PanelType::Store);
    EXPECT_EQ(Stack(), (std::vector{Qam_PanelType::Main, Qam_PanelType::Store, Qam_PanelType::Turn,
                                    Qam_PanelType::Store}));
    // Three closes take off Store, Turn and Store, leaving Main. The controller has both spellings
    // of the method, and each removes one panel here.
    controller->BackFunction();
    controller->BackFuntion();
    controller->BackFunction();
    EXPECT_EQ(Stack(), std::vector{Qam_PanelType::Main});
    EXPECT_EQ(test.ErrorCount(), 0u);
}

TEST_F(PanelStackTest, BackWithTheMainPanelAloneClosesNothingAndSaysSoOnce) {
    test.Step();
    // Drops what the first frame may have logged, so the single entry counted below comes from
    // BackFunction.
    engine::Debug::ClearJournal();
    PanelController::Instance()->BackFunction();
    EXPECT_EQ(Stack(), std::vector{Qam_PanelType::Main});
    ASSERT_EQ(engine::Debug::Journal().size(), 1u);
    EXPECT_EQ(engine::Debug::Journal()[0].text,
              "Qam_Cat.PanelController: nothing to close above the main panel");
}

TEST_F(PanelStackTest, ACloseButtonActsOnlyWhileItsPanelIsOnTop) {
    OverlayPanel& store = Overlay(Qam_PanelType::Store);
    OverlayPanel& set = Overlay(Qam_PanelType::Set);
    test.Step();
    const auto controller = PanelController::Instance();
    controller->EnterPanel(Qam_PanelType::Store);
    controller->EnterPanel(Qam_PanelType::Set);

    // Set lies above Store, so Store's button changes nothing yet. Once Set has closed itself, the
    // same call on Store works.
    store.CloseButton();
    EXPECT_EQ(Stack(), (std::vector{Qam_PanelType::Main, Qam_PanelType::Store, Qam_PanelType::Set}));
    set.CloseButton();
    store.CloseButton();
    EXPECT_EQ(Stack(), std::vector{Qam_PanelType::Main});
}

TEST_F(PanelStackTest, OpeningAnUnregisteredTypeIsReportedAndIgnored) {
    test.Step();
    // No overlay of this type was made, so there is nothing to push: the request costs one error
    // and the stack stays as it was.
    PanelController::Instance()->EnterPanel(Qam_PanelType::Task);
    EXPECT_EQ(Stack(), std::vector{Qam_PanelType::Main});
    EXPECT_EQ(test.ErrorCount(), 1u);
}

TEST_F(PanelStackTest, EachTypeHidesItsMaskAfterItsOwnDelay) {
    const struct {
        Qam_PanelType type;
        // Seconds from closing to the mask's hiding. Zero means it is hidden within the closing
        // call; an empty value means the type shows no mask at all.
        std::optional<float> delay;
    } cases[] = {
        {Qam_PanelType::Store, 0.3f},
        {Qam_PanelType::Turn, 0.3f},
        {Qam_PanelType::Task, 0.3f},
        {Qam_PanelType::Skin, 0.3f},
        {Qam_PanelType::AirDrop, 0.5f},
        {Qam_PanelType::SpeedDouble, 0.5f},
        {Qam_PanelType::Signin, 0.5f},
        {Qam_PanelType::TimeProp, 0.5f},
        {Qam_PanelType::Set, 0.5f},
        {Qam_PanelType::LvUp, 0.0f},
        {Qam_PanelType::NewCubeRaward, 0.0f},
        {Qam_PanelType::CompoundFreeUpLv, 0.0f},
        {Qam_PanelType::Offline, std::nullopt},
        {Qam_PanelType::Energy, std::nullopt},
        {Qam_PanelType::FreeCoin, std::nullopt},
        {Qam_PanelType::HighAir, std::nullopt},
    };
    // Filled in the order of the cases, so panels[i] belongs to cases[i].
    std::vector<OverlayPanel*> panels;
    for (const auto& c : cases) {
        panels.push_back(&Overlay(c.type));
    }
    test.Step();
    const auto controller = PanelController::Instance();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(engine::EnumToString(c.type));
        EXPECT_EQ(StandardPanel::MaskHidingDelay(c.type), c.delay);
        controller->EnterPanel(c.type);
        EXPECT_EQ(mask->enabled(), c.delay.has_value());
        if (c.delay) {
            // Directly below the panel as it stood before its first frame.
            EXPECT_EQ(mask->transform().GetSiblingIndex() + 1, panels[i]->transform().GetSiblingIndex());
        }
        // Outlasts the opening tween, which takes 36 frames or 0.6 s, so closing starts from a
        // fully open panel.
        test.StepSeconds(1.0);
        controller->BackFunction();
        if (c.delay && *c.delay > 0.0f) {
            // Looks 0.05 s before and after the due time: for a delay of 0.3 s at 0.25 s and 0.35
            // s. Types with delay 0 skip this and are checked without a frame in between.
            test.StepSeconds(*c.delay - 0.05);
            EXPECT_TRUE(mask->enabled());
            test.StepSeconds(0.1);
        }
        EXPECT_FALSE(mask->enabled());
    }
    EXPECT_EQ(test.ErrorCount(), 0u);
}

TEST_F(PanelStackTest, APanelReopenedBeforeItsMaskHidesKeepsTheMask) {
    Overlay(Qam_PanelType::Signin);
    test.Step();
    const auto controller = PanelController::Instance();
    controller->EnterPanel(Qam_PanelType::Signin);
    test.StepSeconds(1.0);
    controller->BackFunction();
    // The hiding is due 0.5 s after closing. Reopening at 0.2 s must cancel it, or it would strike
    // 0.3 s into the next second and the last check would find the mask off.
    test.StepSeconds(0.2);
    controller->EnterPanel(Qam_PanelType::Signin);
    test.StepSeconds(1.0);
    EXPECT_TRUE(mask->enabled());
}

TEST_F(PanelStackTest, TheStandardTweenFadesSwellsSettlesAndPlaysBackToTheClosedLook) {
    OverlayPanel& panel = Overlay(Qam_PanelType::Task);
    test.Step();
    const auto* group = panel.GetComponent<engine::CanvasGroup>();
    const auto controller = PanelController::Instance();
    controller->EnterPanel(Qam_PanelType::Task);

    // Frames of 1/60 s: 6 frames are 0.1 s.
    const struct {
        int frame;
        float alpha;
        // Alpha is full by frame 6, while the scale stays at 0 until frame 12, swells to 1.1 by
        // frame 24 and settles at 1 by frame 36.
        float scale;
    } forwards[] = {{6, 1.0f, 0.0f}, {12, 1.0f, 0.0f}, {24, 1.0f, 1.1f}, {36, 1.0f, 1.0f}};
    int elapsed = 0;
    for (const auto& point : forwards) {
        SCOPED_TRACE(point.frame);
        // Points count frames from the opening, so just the difference is stepped: 6, 6, 12 and
        // 12.
        test.Step(point.frame - elapsed);
        elapsed = point.frame;
        EXPECT_NEAR(group->alpha(), point.alpha, 0.001f);
        EXPECT_NEAR(panel.transform().localScale().x, point.scale, 0.001f);
    }
    // Opening the panel on top again restarts nothing.
    controller->EnterPanel(Qam_PanelType::Task);
    test.Step();
    EXPECT_NEAR(panel.transform().localScale().x, 1.0f, 0.001f);

    controller->BackFunction();
    // Closing plays the same 36 frames backwards: 12 frames in, the panel is where it was at frame
    // 24, swollen to 1.1, and 24 more bring it back to frame 0.
    test.Step(12);
    EXPECT_NEAR(panel.transform().localScale().x, 1.1f, 0.001f);
    test.Step(24);
    EXPECT_NEAR(panel.transform().localScale().x, 0.0f, 0.001f);
    EXPECT_NEAR(group->alpha(), 0.0f, 0.001f);
}

} // namespace
