/*
 * Drives the three-step tutorial in the merge scene and checks what it shows, which input it lets
 * through and how it ends. Entering the scene creates the guide, whose config shows the first step
 * after a delay; each later Step() call moves the mask's hole, the finger and the dialog to the
 * next control. A step past the last one, a missing row or the skip button ends the tutorial,
 * which removes the guide and stores it as done. Tests therefore begin by reaching step 1, then
 * read the mask's material, the config's objects and the saved flag.
 */
#include "MergeSceneFixture.h"

#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Find.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "merge/core/GuideConfig.h"
#include "merge/core/Qam_DataManager.h"
#include "merge/core/Qam_GameManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using zereziv::Qam_DataManager;
using zereziv::Qam_Cat::Guide;
using zereziv::Qam_Cat::GuideConfig;

// Path prefix of the main panel's objects; the trailing slash lets a child path be appended
// directly.
constexpr const char* Main = "Canvas/GameManager/MainPanel(Clone)/";

// Counts the pointer events that reach its object, as the board's ball would take them.
class PointerRecorder : public engine::MonoBehaviour,
                        public engine::IPointerClickHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    int clicks = 0;
    int drags = 0;
    int endDrags = 0;
    void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
    void OnDrag(engine::PointerEventData&) override { ++drags; }
    void OnEndDrag(engine::PointerEventData&) override { ++endDrags; }
};

class GuideTest : public MergeSceneFixture {
protected:
    // Needs a living guide: once the tutorial has ended Guide() is null and this must not be
    // called.
    GuideConfig& Config() { return *Guide()->guideConfig; }

    // The tutorial after its first step has shown.
    void EnterToFirstStep() {
        Enter();
        // A failed ASSERT in a helper leaves only the helper, so the calling test would still run
        // on.
        ASSERT_NE(Guide(), nullptr);
        test().StepSeconds(GuideConfig::FirstStepDelay);
        ASSERT_EQ(Config().index, 1);
    }

    // The hole after it has eased to its size.
    const engine::UiMaterial& SettledMask() {
        test().StepSeconds(1.5);
        return Guide()->Material();
    }

    bool SkipShown() { return Config().jump->activeSelf(); }

    // The second board cell's centre in the canvas of the reference screen, whose centre is (540, 960).
    engine::Vector2 SecondCellCentre() {
        const engine::Transform& grid = test().Find(std::string(Main) + "QamSpace/GridLV1")->transform();
        // The cell's own position is used, because the tutorial ball's hole sits over this cell
        // and not over the ball.
        const engine::Vector3 at = grid.GetChild(1).Find("Cell(Clone)")->position();
        return {at.x - 540.0f, at.y - 960.0f};
    }

    std::string Language(int number) { return Qam_DataManager::Instance()->LanguageDict.at(number); }
};

TEST_F(GuideTest, BeforeItsFirstStepTheScreenIsDarkAndASteppingCallIsIgnored) {
    Enter();
    ASSERT_NE(Guide(), nullptr);
    EXPECT_EQ(Config().index, 0);
    EXPECT_FALSE(Config().finger->gameObject().activeSelf());
    // The index is still 0 here, and a call in this state must not use up the first step or show
    // it early.
    Config().Step();
    EXPECT_EQ(Config().index, 0);
    // A circle with no radius leaves no opening, which is what makes the whole screen dark.
    EXPECT_EQ(Guide()->Material().GetFloat("_MaskType"), 0.0f);
    EXPECT_EQ(Guide()->Material().GetFloat("_Silder"), 0.0f);
    // The template's material stays as it was for the next mask.
    EXPECT_NE(Guide()->Material().name(), "");
    EXPECT_EQ(test().ErrorCount(), 0u) << Errors();
}

struct StepCase {
    const char* name;
    int step;
    const char* target;
    // 0 is a circle, whose radius is read from "_Silder"; 1 is a rectangle, read from "_SliderX"
    // and "_SliderY".
    float maskType;
    engine::Vector2 centre;
    // Circle: the radius; rectangle: the half sizes.
    engine::Vector2 hole;
    // Key into the language table, from which the expected dialog text is taken.
    int text;
    engine::Vector2 dialog;
};

TEST_F(GuideTest, EachStepHighlightsItsControlWithItsHoleAndDialog) {
    // A circle encloses its control, so its radius is half the diagonal: 300 by 200 gives about
    // 180.3, and 150 by 150 about 106.1. The rectangle's half sizes 75 and 69.5 stand for a hole
    // of 150 by 139.
    const StepCase cases[] = {
        {"the make button", 1, "MakeButton", 0, {0, -850}, {std::hypot(300.0f, 200.0f) / 2, 0}, 7001, {0, -520}},
        // Its centre is the second board cell's, onto which the ball moves.
        {"the tutorial ball", 2, "Ball", 1, {}, {75, 69.5f}, 7002, {0, -520}},
        {"the skins button", 3, "SkinButton", 0, {420, -860}, {std::hypot(150.0f, 150.0f) / 2, 0}, 7003, {0, -520}},
    };
    EnterToFirstStep();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Step 1 is already on show after EnterToFirstStep(), so only the later cases advance. The
        // cases build on each other and have to stay in step order.
        if (c.step > 1) {
            Config().Step();
        }
        ASSERT_EQ(Config().index, c.step);
        ASSERT_NE(Guide()->target, nullptr);
        EXPECT_EQ(Guide()->target->gameObject().name(), c.target);
        const auto& mask = SettledMask();
        EXPECT_EQ(mask.GetFloat("_MaskType"), c.maskType);
        const engine::Vector2 centre = c.step == 2 ? SecondCellCentre() : c.centre;
        EXPECT_EQ(mask.GetVector("_Center"), (engine::Vector4{centre.x, centre.y, 0, 0}));
        if (c.maskType == 0) {
            EXPECT_NEAR(mask.GetFloat("_Silder"), c.hole.x, 0.5f);
        } else {
            EXPECT_NEAR(mask.GetFloat("_SliderX"), c.hole.x, 0.5f);
            EXPECT_NEAR(mask.GetFloat("_SliderY"), c.hole.y, 0.5f);
        }
        EXPECT_EQ(Config().text->text, Language(c.text));
        EXPECT_EQ(Config().dialogBg->anchoredPosition(), c.dialog);
        EXPECT_TRUE(Config().finger->gameObject().activeSelf());
    }
    EXPECT_EQ(test().ErrorCount(), 0u) << Errors();
}

TEST_F(GuideTest, TheFingerPulsesOnATargetAndSlidesOntoTheTutorialBall) {
    EnterToFirstStep();
    auto& finger = *Config().finger;
    const engine::Vector3 button = Guide()->target->transform().position();
    EXPECT_EQ(finger.position(), button);
    // Caught in the middle of the pulse, so the scale must lie strictly between its rest size and
    // 1.15.
    test().StepSeconds(0.15);
    EXPECT_GT(finger.localScale().x, 1.0f);
    EXPECT_LT(finger.localScale().x, 1.15f);

    Config().Step();
    const engine::Vector3 ball = Guide()->target->transform().position();
    // One world unit of the reference camera canvas to the right: 100 canvas pixels.
    EXPECT_FLOAT_EQ(finger.position().x, ball.x + 100.0f);
    // The pulse belongs to the earlier step; it must be gone with its scale reset before the slide
    // begins.
    EXPECT_EQ(finger.localScale().x, 1.0f);
    // In frames of 1/60 s, within a frame's travel of where the slide should be.
    constexpr float frameTravel = 100.0f / 0.75f / 60.0f;
    // The slide takes 0.75 s, or 45 frames, each way. After 15 frames a third is covered and two
    // thirds of the 100 pixels remain; at 45 frames the finger is on the ball and at 90 it is back
    // at its start. The step counts here add up.
    test().Step(15);
    EXPECT_NEAR(finger.position().x, ball.x + 100.0f * 2.0f / 3.0f, frameTravel);
    test().Step(30);
    EXPECT_NEAR(finger.position().x, ball.x, frameTravel);
    test().Step(45);
    EXPECT_NEAR(finger.position().x, ball.x + 100.0f, frameTravel);
    EXPECT_EQ(test().ErrorCount(), 0u) << Errors();
}

TEST_F(GuideTest, TheRectangleGrowsFromThePreviousOneAndTheCircleOpensFromNothing) {
    EnterToFirstStep();
    SettledMask();
    Config().Step();
    // The first rectangle starts at no size.
    EXPECT_EQ(Guide()->Material().GetFloat("_SliderX"), 0.0f);
    test().Step();
    const float growing = Guide()->Material().GetFloat("_SliderX");
    EXPECT_GT(growing, 0.0f);
    EXPECT_LT(growing, 75.0f);
    // The rectangle has to finish growing first, so that the zero radius read next comes from the
    // new circle's start.
    SettledMask();
    Config().Step();
    EXPECT_EQ(Guide()->Material().GetFloat("_Silder"), 0.0f);
    test().Step();
    EXPECT_GT(Guide()->Material().GetFloat("_Silder"), 0.0f);
    EXPECT_EQ(test().ErrorCount(), 0u) << Errors();
}

TEST_F(GuideTest, DrivenToItsEndThroughTheHoleTheTutorialIsStoredAsDoneAndGoes) {
    EnterToFirstStep();
    // A tap outside the hole reaches nothing: the back button stays untouched.
    ASSERT_TRUE(Tap(std::string(Main) + "UI/DownButtonList/GameButton"));
    EXPECT_FALSE(zereziv::Qam_GameManager::_instance->IsLeaving());
    EXPECT_EQ(Config().index, 1);
    // The make button takes the tap through the hole and advances the tutorial.
    ASSERT_TRUE(Tap(std::string(Main) + "UI/DownButtonList/MakeButton"));
    EXPECT_EQ(Config().index, 2);

    // In the second step a drag reaches the ball under the hole, and nothing else.
    auto* ball = test().Find(std::string(Main) + "UI/GuideBall/Ball");
    // The ball must accept raycasts, or the injected drag would not find it under the hole.
    ball->GetComponent<engine::Image>()->raycastTarget = true;
    auto& recorder = ball->AddComponent<PointerRecorder>();
    // A second recorder on a control outside the hole shows that the mask blocks it in step 2, and
    // lets the same tap through once step 3 has moved the hole there.
    auto& other = test().Find(std::string(Main) + "UI/DownButtonList/SkinButton")->AddComponent<PointerRecorder>();
    engine::PointerInjector pointer(test().runtime().input(), [this] { test().Step(); });
    ASSERT_TRUE(pointer.DragObject(std::string(Main) + "UI/GuideBall/Ball", {0, -40}, 4));
    EXPECT_GT(recorder.drags, 0);
    EXPECT_EQ(recorder.endDrags, 1);
    ASSERT_TRUE(Tap(std::string(Main) + "UI/DownButtonList/SkinButton"));
    EXPECT_EQ(other.clicks, 0);

    // Where the new-ball panel and the skins panel will.
    Config().Step();
    EXPECT_EQ(Config().index, 3);
    ASSERT_TRUE(Tap(std::string(Main) + "UI/DownButtonList/SkinButton"));
    EXPECT_EQ(other.clicks, 1);
    Config().Step();
    // One more frame is run before the guide is looked up, so that its removal has taken effect.
    test().Step();
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_TRUE(Qam_DataManager::Instance()->GameData().IsGuide());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isGuide", 0), 1);
    EXPECT_EQ(test().ErrorCount(), 0u) << Errors();
}

// Both times count from the first step, so a look at 5.4 after a step at 2.5 comes 2.9 seconds
// after that step. A negative stepAt means no step is taken.
struct SkipCase {
    const char* name;
    // Seconds after the first step, and whether a step is taken then.
    double stepAt;
    double lookAt;
    bool shown;
};

TEST_F(GuideTest, TheSkipButtonShowsOnceMoreThanThreeSecondsPassWithoutAStep) {
    const SkipCase cases[] = {
        {"three seconds after the first step", -1, 2.9, false},
        {"past three seconds", -1, 3.1, true},
        {"a step inside three seconds restarts the wait", 2.5, 5.4, false},
        {"past three seconds after that step", 2.5, 5.6, true},
        {"a step after it showed leaves it shown", 3.2, 3.4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The skip button stays shown once it has appeared, so each case needs a scene of its own.
        Restart();
        EnterToFirstStep();
        if (c.stepAt >= 0) {
            test().StepSeconds(c.stepAt);
            Config().Step();
            // Only the rest of the time is run here, as stepAt seconds have already passed.
            test().StepSeconds(c.lookAt - c.stepAt);
        } else {
            test().StepSeconds(c.lookAt);
        }
        EXPECT_EQ(SkipShown(), c.shown);
    }
}

TEST_F(GuideTest, TheSkipButtonEndsTheTutorialAtOnce) {
    EnterToFirstStep();
    test().StepSeconds(3.1);
    ASSERT_TRUE(SkipShown());
    EXPECT_EQ(test().Find(std::string("Canvas/GameManager/Guide(Clone)/jump/Text"))->GetComponent<engine::Text>()->text,
              Language(1016) + " >> ");
    ASSERT_TRUE(Tap("Canvas/GameManager/Guide(Clone)/jump"));
    // Unlike running out of steps, the skip ends the tutorial from step 1, yet it must leave the
    // same stored result.
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_TRUE(Qam_DataManager::Instance()->GameData().IsGuide());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isGuide", 0), 1);
    EXPECT_EQ(test().ErrorCount(), 0u) << Errors();
}

TEST_F(GuideTest, AStepTheTableLacksEndsTheTutorialWithOneLine) {
    EnterToFirstStep();
    // Removing the row of the next step makes the following Step() look up something that is not
    // there. The player must not be left behind a dark mask, so this counts as the end and is
    // logged without an error.
    Config().guideDic.erase(2);
    Config().Step();
    test().Step();
    EXPECT_EQ(Guide(), nullptr);
    EXPECT_TRUE(Qam_DataManager::Instance()->GameData().IsGuide());
    EXPECT_EQ(test().CountLog("Qam_Cat.GuideConfig: \"Table/Wox_guide\" has no step 2; the tutorial ends"), 1u);
    EXPECT_EQ(test().ErrorCount(), 0u) << Errors();
}

TEST_F(GuideTest, TheDialogStandsWhereTheRowSaysScaledToTheScreen) {
    const struct {
        const char* name;
        int width;
        int height;
    } screens[] = {{"the reference phone", 1080, 1920}, {"a tall phone", 1080, 2340}, {"a tablet", 1536, 2048}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        // The screen size is part of the session's options, so each screen needs a restart with
        // its own copy.
        auto options = zereziv::testing::GameSession::GameOptions();
        options.application.screenWidth = screen.width;
        options.application.screenHeight = screen.height;
        Restart(options);
        EnterToFirstStep();
        // Width and height scale separately. On the 1080 by 2340 phone offsetx is 1 and offsety is
        // 1.21875, which puts the dialog at -633.75.
        EXPECT_FLOAT_EQ(Config().offsetx, static_cast<float>(screen.width) / 1080.0f);
        EXPECT_FLOAT_EQ(Config().offsety, static_cast<float>(screen.height) / 1920.0f);
        // The first row stands at (0, -520) on the reference screen.
        const engine::Vector2 dialog = Config().dialogBg->anchoredPosition();
        EXPECT_FLOAT_EQ(dialog.x, 0.0f);
        EXPECT_FLOAT_EQ(dialog.y, -520.0f * Config().offsety);
    }
}

} // namespace
