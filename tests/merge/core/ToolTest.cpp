/*
 * Checks the small animations that Tool starts on transforms, by stepping a world in frames of a
 * hundredth of a second and comparing scale or angle at set times. Most run through one table of
 * timelines. Separate tests cover stopping, replaying and overlapping animations, and Collect,
 * which flies icons to a counter. Some calls start at once, while ShowDelete and BtnBounce return
 * a paused sequence that the caller has to play.
 */
#include "merge/core/Tool.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using zereziv::Tool;

constexpr float Frame = 0.01f;

// Short frames of fixed length let every time in the tables fall on a whole frame.
engine::testing::TestWorldOptions HundredthFrames() {
    engine::testing::TestWorldOptions options;
    options.frameSeconds = Frame;
    return options;
}

// Rounds to the nearest frame, because a float quotient can end just below the whole number and a
// plain cast would then lose a frame.
int FramesFor(float seconds) {
    return static_cast<int>(std::lround(seconds / Frame));
}

// The z angle in (-180, 180].
float SignedAngle(const engine::Transform& transform) {
    const float z = transform.localEulerAngles().z;
    // An angle of 345 becomes -15, so a swing to the other side can be compared with a negative
    // value.
    return z > 180.0f ? z - 360.0f : z;
}

struct TimelineCase {
    const char* name;
    // Called once on the transform of a new object. It may first set another scale, to show what
    // the animation starts from.
    std::function<void(engine::Transform&)> start;
    std::function<float(const engine::Transform&)> read;
    // The times have to rise, since the test steps only the difference between one entry and the
    // next.
    std::vector<std::pair<float, float>> expected; // (seconds since the start, value)
};

float ScaleX(const engine::Transform& transform) {
    return transform.localScale().x;
}

class ToolTimelineTest : public ::testing::TestWithParam<TimelineCase> {};

TEST_P(ToolTimelineTest, FollowsItsTimeline) {
    engine::testing::TestWorld test(HundredthFrames());
    auto& object = engine::GameObject::Create("Target");
    GetParam().start(object.transform());
    float now = 0.0f;
    for (const auto& [at, value] : GetParam().expected) {
        // Steps on from the previous check. An entry at 0 seconds steps no frames, so it sees what
        // the call did at once.
        test.Step(FramesFor(at - now));
        now = at;
        EXPECT_NEAR(GetParam().read(object.transform()), value, 2e-3f) << "at " << at << " s";
    }
    EXPECT_EQ(test.ErrorCount(), 0u);
    EXPECT_EQ(test.WarningCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolTimelineTest,
    ::testing::Values(
        TimelineCase{"ScaleWarnOutQuadThenBack",
                     [](engine::Transform& target) { Tool::instance().ScaleWarn(target, 1.2f, 0.5f); },
                     ScaleX,
                     {{0.25f, 1.15f}, {0.5f, 1.2f}, {0.75f, 1.05f}, {1.0f, 1.0f}, {2.0f, 1.0f}}},
        TimelineCase{"ScaleWarnStartsFromOne",
                     [](engine::Transform& target) {
                         // A scale other than one beforehand shows that the pulse does not
                         // remember it: the end is 1, not 3.
                         target.SetLocalScale({3.0f, 3.0f, 3.0f});
                         Tool::instance().ScaleWarn(target, 0.5f, 0.2f);
                     },
                     ScaleX,
                     {{0.2f, 0.5f}, {0.4f, 1.0f}}},
        TimelineCase{"ScaleLoopWarnYoyoLoopsThenBack",
                     [](engine::Transform& target) { Tool::instance().ScaleLoopWarn(target, 1.2f, 0.5f, 3); },
                     ScaleX,
                     {{0.5f, 1.2f}, {1.0f, 1.0f}, {1.5f, 1.2f}, {1.75f, 1.05f}, {2.0f, 1.0f}, {3.0f, 1.0f}}},
        TimelineCase{
            "ScaleLoopWarnEndless",
            [](engine::Transform& target) { Tool::instance().ScaleLoopWarn(target, 1.2f, 0.5f, -1); },
            ScaleX,
            {{0.5f, 1.2f}, {1.0f, 1.0f}, {10.5f, 1.2f}, {11.0f, 1.0f}}},
        TimelineCase{"ShowDeleteIsPaused",
                     [](engine::Transform& target) {
                         // Though the sequence is paused, the call itself sets the scale to one,
                         // so the 2 is already gone at 0 seconds.
                         target.SetLocalScale({2.0f, 2.0f, 2.0f});
                         Tool::instance().ShowDelete(target, 1.3f, 0.4f, engine::Ease::Linear);
                     },
                     ScaleX,
                     {{0.0f, 1.0f}, {1.0f, 1.0f}}},
        TimelineCase{"ShowDeletePlayedWithItsEase",
                     [](engine::Transform& target) {
                         // With the linear ease, half the time gives half the way, 1.15, and the
                         // scale then stays at 1.3, since this sequence has no way back of its
                         // own.
                         Tool::instance().ShowDelete(target, 1.3f, 0.4f, engine::Ease::Linear).Play();
                     },
                     ScaleX,
                     {{0.2f, 1.15f}, {0.4f, 1.3f}, {1.0f, 1.3f}}},
        TimelineCase{"BtnBounceIsPaused",
                     [](engine::Transform& target) { Tool::instance().BtnBounce(target); },
                     ScaleX,
                     {{0.15f, 1.0f}, {2.0f, 1.0f}}},
        TimelineCase{"BtnBounceForEverOncePlayed",
                     [](engine::Transform& target) { Tool::instance().BtnBounce(target).Play(); },
                     ScaleX,
                     {{0.15f, 1.08f},
                      {0.3f, 1.0f},
                      {0.4f, 1.05f},
                      {0.5f, 1.0f},
                      {1.7f, 1.0f},
                      {1.95f, 1.08f},
                      {3.6f, 1.0f},
                      {3.75f, 1.08f}}},
        TimelineCase{"Shake2DWobblesAfterItsDelayAndAgain",
                     [](engine::Transform& target) { Tool::instance().Shake2D(target, 15.0f, 4.0f); },
                     SignedAngle,
                     {{2.0f, 0.0f},
                      {4.0f, 0.0f},
                      {4.03f, 15.0f},
                      {4.09f, -15.0f},
                      {4.15f, 15.0f},
                      {4.33f, -15.0f},
                      {4.39f, 15.0f},
                      {4.44f, 0.0f},
                      {8.0f, 0.0f},
                      {8.47f, 15.0f},
                      {8.53f, -15.0f},
                      {8.88f, 0.0f}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ToolTest, AStoppedWobbleStaysWhereItWas) {
    engine::testing::TestWorld test(HundredthFrames());
    auto& object = engine::GameObject::Create("Box");
    auto wobble = Tool::instance().Shake2D(object.transform(), 15.0f, 0.0f);
    // Three frames bring the wobble to its first peak.
    test.Step(3);
    // Killing the wobble does not turn the object back, so a caller who wants it upright has to
    // reset the angle.
    wobble.Kill();
    test.Step(100);
    EXPECT_NEAR(SignedAngle(object.transform()), 15.0f, 2e-3f);
    EXPECT_FALSE(wobble.IsActive());
}

TEST(ToolTest, AReusedDeleteSequencePlaysAgainAndBack) {
    engine::testing::TestWorld test(HundredthFrames());
    auto& object = engine::GameObject::Create("Delete");
    auto grow = Tool::instance().ShowDelete(object.transform(), 1.3f, 0.4f, engine::Ease::Linear);
    grow.PlayForward();
    // Runs past the 0.4 seconds, so the sequence has finished. The handle must still take the
    // calls below, which means that finishing does not end its life.
    test.Step(60);
    grow.PlayBackwards();
    // Half of the way back, so the scale is halfway between 1.3 and 1.
    test.Step(20);
    EXPECT_NEAR(object.transform().localScale().x, 1.15f, 2e-3f);
    test.Step(40);
    EXPECT_NEAR(object.transform().localScale().x, 1.0f, 2e-3f);
    // Starts from the beginning after the sequence has run back, and 40 frames are its full
    // length.
    grow.Restart();
    test.Step(40);
    EXPECT_NEAR(object.transform().localScale().x, 1.3f, 2e-3f);
}

TEST(ToolTest, ASecondPulseStartsAgainFromOne) {
    engine::testing::TestWorld test(HundredthFrames());
    auto& object = engine::GameObject::Create("Counter");
    Tool::instance().ScaleWarn(object.transform(), 1.2f, 0.5f);
    test.Step(25);
    // Comes while the first pulse stands at 1.15. The new one has to replace it: after 50 more
    // frames the old pulse would be on its way back at 1.05, while the new one is just at its top.
    Tool::instance().ScaleWarn(object.transform(), 1.2f, 0.5f);
    test.Step(50);
    EXPECT_NEAR(object.transform().localScale().x, 1.2f, 2e-3f);
    test.Step(50);
    EXPECT_NEAR(object.transform().localScale().x, 1.0f, 2e-3f);
}

// Three icons flying to a counter, each taking the queued time.
class CollectTest : public ::testing::Test {
protected:
    // The world is the first member, because creating the counter needs it to exist.
    CollectTest() : test_(HundredthFrames()), target_(engine::GameObject::Create("Counter")) {
        target_.transform().SetPosition({300.0f, 500.0f, 0.0f});
    }

    // Makes objects with an image each and gives references that turn false once their image is
    // destroyed.
    std::vector<engine::Ref<engine::Image>> Icons(int count) {
        std::vector<engine::Ref<engine::Image>> icons;
        for (int i = 0; i < count; ++i) {
            auto& icon = engine::GameObject::Create("Icon" + std::to_string(i));
            icons.emplace_back(&icon.AddComponent<engine::Image>());
        }
        return icons;
    }

    engine::testing::TestWorld test_;
    // Owned by the world, so the fixture only refers to it.
    engine::GameObject& target_;
    int actions_ = 0;
};

// With an empty list no last icon can arrive, so the action never runs, and no animation may be
// left behind.
TEST_F(CollectTest, NoIconMeansNoFlightAndNoAction) {
    Tool::instance().Collect({}, target_.transform(), 0.7f, [this] { ++actions_; });
    test_.Step(200);
    EXPECT_EQ(actions_, 0);
    EXPECT_FLOAT_EQ(target_.transform().localScale().x, 1.0f);
    EXPECT_EQ(test_.runtime().tweens().ActiveCount(), 0u);
}

TEST_F(CollectTest, TheFirstArrivalPulsesTheCounterOnceAndTheLastRunsTheAction) {
    auto icons = Icons(3);
    // The queued numbers become the flight times of the three icons in order, which makes the
    // random arrivals predictable.
    for (float seconds : {0.3f, 0.5f, 0.7f}) {
        engine::Random::current().QueueFloat(seconds);
    }
    Tool::instance().Collect(icons, target_.transform(), 0.9f, [this] { ++actions_; });

    // Now at 0.3 seconds: the first icon has arrived and shrunk to nothing, while the second is
    // just about to shrink.
    test_.Step(30);
    EXPECT_NEAR(icons[0]->transform().position().x, 300.0f, 1e-2f);
    EXPECT_NEAR(icons[0]->transform().position().y, 500.0f, 1e-2f);
    EXPECT_NEAR(icons[0]->transform().localScale().x, 0.0f, 1e-3f);
    EXPECT_NEAR(icons[1]->transform().localScale().x, 1.0f, 1e-3f); // shrinks from 60 % of 0.5 s
    // Now at 0.45 seconds, 0.15 after the first arrival, with the counter in its pulse.
    test_.Step(15);
    EXPECT_NEAR(target_.transform().localScale().x, 1.15f, 2e-3f);
    test_.Step(5);
    EXPECT_NEAR(icons[1]->transform().localScale().x, 0.0f, 1e-3f);
    test_.Step(15); // the second arrival, at 0.5 s, does not pulse again
    EXPECT_NEAR(target_.transform().localScale().x, 1.0f, 2e-3f);
    // Now at 0.69 seconds, one frame before the last icon arrives. The action follows that arrival
    // and not the 0.9 passed to the call.
    test_.Step(4);
    EXPECT_EQ(actions_, 0);
    test_.Step(2);
    EXPECT_EQ(actions_, 1);
    // Long enough to show that the action does not run a second time.
    test_.Step(100);
    EXPECT_EQ(actions_, 1);
    EXPECT_EQ(test_.ErrorCount(), 0u);
}

TEST_F(CollectTest, AnIconGoneBeforeTheCallIsLeftOut) {
    auto icons = Icons(2);
    test_.world().Destroy(icons[1]->gameObject());
    // The reference turns false only when the world has carried out the destruction, so a frame is
    // needed before the call.
    test_.Step();
    ASSERT_FALSE(icons[1]);
    Tool::instance().Collect(icons, target_.transform(), 0.6f, [this] { ++actions_; });
    // No flight time is queued here, so the test waits one frame longer than the 0.6 passed in.
    // The missing icon must neither hold the action back nor run it again.
    test_.Step(61);
    EXPECT_EQ(actions_, 1);
}

} // namespace
