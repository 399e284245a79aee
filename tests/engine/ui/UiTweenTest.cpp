/*
 * Runs UI tweens on real components and compares the values they reach with worked numbers. The
 * parameterised test builds one object that carries what the rows need, starts the row's tween on
 * it, and reads the driven value back half way and just past the end. Two further tests drive a
 * TweenAnimation through its play calls: one follows where its start value is taken from, the
 * other checks the message logged when the object has nothing to tween. The checks depend on the
 * number of steps run before them, so the order of starting, stepping and reading matters.
 */
#include "UiFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TweenAnimation.h"
#include "engine/ui/UiTweens.h"

#include <functional>

using engine::Ease;
using engine::GameObject;
using engine::TweenHandle;
using engine::Vector2;

namespace {

// One value a tween drives, read back as up to two floats.
struct TweenCase {
    std::string name;
    // Starts a tween that lasts one second; the step counts in the test are fixed, so a row with
    // another duration would miss its half-way value.
    std::function<TweenHandle(GameObject& object)> start;
    std::function<Vector2(GameObject& object)> read;
    // Expected reading after 30 steps with linear easing. A case that drives a single float leaves
    // y at 0 or uses it for a related value.
    Vector2 half;
    Vector2 end;
};

class UiTweenTest : public UiFixture, public ::testing::WithParamInterface<TweenCase> {};

// A 400 x 400 view over content 1200 wide, with an image, a group, a slider and the scroll view on one
// object.
GameObject& MakeTarget(UiFixture& fixture) {
    auto& canvas = fixture.MakeCanvas("Canvas");
    auto& object = fixture.MakeUi("Target", &canvas.transform(), {100, 0}, {400, 400});
    object.AddComponent<engine::Image>().color = engine::Color{1.0f, 0.5f, 0.25f, 1.0f};
    object.AddComponent<engine::CanvasGroup>();
    object.AddComponent<engine::Slider>();
    auto& content = fixture.MakeUi("Content", &object.transform(), {0, 0}, {1200, 400});
    auto& contentRect = UiFixture::RectOf(content);
    // Anchors and pivot sit on the left edge, so x = 0 lines up the left edges of content and
    // view, and x = -800 (400 - 1200) lines up the right ones. The scroll case relies on both
    // numbers.
    contentRect.SetAnchorMin({0, 0.5f});
    contentRect.SetAnchorMax({0, 0.5f});
    contentRect.SetPivot({0, 0.5f});
    contentRect.SetAnchoredPosition({0, 0});
    auto& scroll = object.AddComponent<engine::ScrollRect>();
    scroll.content = &contentRect;
    scroll.vertical = false;
    return object;
}

TEST_P(UiTweenTest, DrivesTheValueFromItsCurrentOneToTheEnd) {
    const auto& row = GetParam();
    GameObject& object = MakeTarget(*this);
    // Linear easing makes the half-way reading the plain midpoint of start and end; with a curve
    // the expected halves in the table would not hold.
    row.start(object).SetEase(Ease::Linear);
    test().Step(30);
    const Vector2 half = row.read(object);
    EXPECT_NEAR(half.x, row.half.x, 1e-3f);
    EXPECT_NEAR(half.y, row.half.y, 1e-3f);
    // The 30 steps before and these 31 make 61, one past the end of the tween, so the reading is
    // taken after it has completed and must equal the end value.
    test().Step(31);
    const Vector2 end = row.read(object);
    EXPECT_NEAR(end.x, row.end.x, 1e-4f);
    EXPECT_NEAR(end.y, row.end.y, 1e-4f);
}

engine::Color ColourOf(GameObject& o) {
    return o.GetComponent<engine::Image>()->color;
}

// Start values come from MakeTarget: x runs from 100 to 0 and is 50 half way, while alpha runs
// from 1 to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiTweenTest,
    ::testing::Values(
        TweenCase{"AnchoredPosition",
                  [](GameObject& o) {
                      return engine::DOAnchorPos(UiFixture::RectOf(o), {0, 250}, 1);
                  },
                  [](GameObject& o) { return UiFixture::RectOf(o).anchoredPosition(); },
                  {50, 125},
                  {0, 250}},
        TweenCase{"AnchoredXRelative",
                  [](GameObject& o) {
                      auto handle = engine::DOAnchorPosX(UiFixture::RectOf(o), 20, 1);
                      // Turns the 20 from a target into an offset: 100 + 20 = 120 at the end and
                      // 110 half way. It is set before the first step, while the tween has not
                      // moved yet.
                      handle.SetRelative();
                      return handle;
                  },
                  [](GameObject& o) { return UiFixture::RectOf(o).anchoredPosition(); },
                  {110, 0},
                  {120, 0}},
        TweenCase{"ImageAlphaKeepsTheColour",
                  [](GameObject& o) { return engine::DOFade(*o.GetComponent<engine::Image>(), 0, 1); },
                  [](GameObject& o) {
                      // Green rides along as the second float: it must stay 0.5 while alpha falls,
                      // which shows that the fade leaves the colour alone.
                      return Vector2{ColourOf(o).a, ColourOf(o).g};
                  },
                  {0.5f, 0.5f},
                  {0, 0.5f}},
        TweenCase{"GroupAlpha",
                  [](GameObject& o) { return engine::DOFade(*o.GetComponent<engine::CanvasGroup>(), 0, 1); },
                  [](GameObject& o) {
                      return Vector2{o.GetComponent<engine::CanvasGroup>()->alpha(), 0};
                  },
                  {0.5f, 0},
                  {0, 0}},
        TweenCase{"SliderValue",
                  [](GameObject& o) { return engine::DOValue(*o.GetComponent<engine::Slider>(), 1, 1); },
                  [](GameObject& o) {
                      return Vector2{o.GetComponent<engine::Slider>()->value(), 0};
                  },
                  {0.5f, 0},
                  {1, 0}},
        TweenCase{"ScrollHorizontalNormalisedPosition",
                  [](GameObject& o) {
                      return engine::DOHorizontalNormalizedPos(*o.GetComponent<engine::ScrollRect>(), 1, 1);
                  },
                  [](GameObject& o) {
                      // Reads the position both ways. The content can travel 1200 - 400 = 800, so
                      // a normalised 0.5 puts it at x = -400 and 1 at x = -800.
                      return Vector2{o.GetComponent<engine::ScrollRect>()->horizontalNormalizedPosition(),
                                     UiFixture::RectOf(UiFixture::At(o, "Content")).anchoredPosition().x};
                  },
                  {0.5f, -400},
                  {1, -800}}),
    CaseName());

TEST_F(UiFixture, PresetTweenCapturesItsStartAtTheFirstPlayAndPlaysBackToIt) {
    auto& canvas = MakeCanvas("Canvas");
    auto& object = MakeUi("Toast", &canvas.transform(), {0, 0}, {100, 100});
    auto& preset = object.AddComponent<engine::TweenAnimation>();
    preset.kind = engine::TweenAnimation::Kind::AnchorPos;
    preset.endValue = {0, 250, 0, 0};
    preset.duration = 0.5f;
    preset.ease = Ease::Linear;
    auto& rect = RectOf(object);

    // No start has been captured yet, so playing backwards has nowhere to go and must leave the
    // position as it is.
    preset.PlayBackwards();
    test().Step(5);
    EXPECT_EQ(rect.anchoredPosition(), (Vector2{0, 0})) << "nothing before the first play";

    // Moved after the component was set up but before its first forward play. The later backward
    // play must return to 50, not to the 0 the object was created with.
    rect.SetAnchoredPosition({0, 50});
    preset.PlayForward();
    // 0.6 seconds outlasts the 0.5 second duration, so the tween has completed when it is read.
    test().StepSeconds(0.6);
    EXPECT_NEAR(rect.anchoredPosition().y, 250.0f, 1e-3f);
    preset.PlayBackwards();
    test().StepSeconds(0.6);
    EXPECT_NEAR(rect.anchoredPosition().y, 50.0f, 1e-3f);
    // Kept after completing: it plays forward again.
    preset.PlayForward();
    test().StepSeconds(0.6);
    EXPECT_NEAR(rect.anchoredPosition().y, 250.0f, 1e-3f);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

TEST_F(UiFixture, PresetTweenWithoutItsTargetSaysSo) {
    // A plain object with neither an image nor a canvas group gives Fade nothing to act on; the
    // play call must log this once.
    auto& object = world().CreateObject("Plain");
    auto& preset = object.AddComponent<engine::TweenAnimation>();
    preset.kind = engine::TweenAnimation::Kind::Fade;
    preset.PlayForward();
    EXPECT_EQ(test().CountLog("TweenAnimation on 'Plain': the object has nothing of kind Fade to tween"), 1u);
}

} // namespace
