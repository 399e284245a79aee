/*
 * Drives a PresetTween through TweenManager::Update and watches the value of a FakeTarget. The
 * tests cover playing to the end and back, calls made before the first play, and the delay.
 * Settings describes a linear tween of one second to 5, so expected values follow in proportion to
 * the time stepped.
 */
#include "FakeTarget.h"

#include "engine/time/tween/PresetTween.h"
#include "engine/time/tween/TweenManager.h"

#include <gtest/gtest.h>

namespace {

using engine::Ease;
using engine::PresetTween;
using engine::PresetTweenSettings;
using engine::TweenManager;
using tweentest::FakeTarget;

PresetTweenSettings Settings() {
    PresetTweenSettings settings;
    settings.end = 5.0f;
    settings.duration = 1.0f;
    settings.ease = Ease::Linear;
    return settings;
}

TEST(PresetTweenTest, PlaysForwardAndBackFromTheValuesAtItsFirstPlay) {
    TweenManager manager;
    FakeTarget target(2.0f);
    PresetTween preset(manager, target.Property(), Settings());
    manager.Update(0.5f);
    // Constructing a preset starts nothing; the tween appears with the first play.
    EXPECT_EQ(manager.ActiveCount(), 0u);

    // The start is captured at the first play, so the run goes from 3 to 5 and is at 4 half way,
    // whatever the value was at construction.
    target.value = 3.0f;
    preset.PlayForward();
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(target.x(), 4.0f);
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(target.x(), 5.0f);
    EXPECT_TRUE(preset.Handle().IsActive()); // kept for replay

    preset.PlayBackwards();
    manager.Update(0.25f);
    EXPECT_FLOAT_EQ(target.x(), 4.5f);
    // Turning round half way heads for the end again from where it is.
    preset.PlayForward();
    manager.Update(0.25f);
    EXPECT_FLOAT_EQ(target.x(), 5.0f);

    preset.PlayBackwards();
    manager.Update(1.0f);
    EXPECT_FLOAT_EQ(target.x(), 3.0f);
    EXPECT_FALSE(preset.Handle().IsPlaying());
    preset.PlayForward();
    manager.Update(1.0f);
    EXPECT_FLOAT_EQ(target.x(), 5.0f);
    // One read serves the whole test: later plays in both directions reuse the captured start.
    EXPECT_EQ(target.gets, 1);
    EXPECT_EQ(manager.ActiveCount(), 1u);
}

TEST(PresetTweenTest, BackwardsBeforeTheFirstPlayDoesNothing) {
    TweenManager manager;
    FakeTarget target(2.0f);
    PresetTween preset(manager, target.Property(), Settings());
    preset.PlayBackwards();
    preset.Rewind();
    manager.Update(0.5f);
    EXPECT_TRUE(target.written.empty());
    EXPECT_FALSE(preset.Handle().IsActive());
}

TEST(PresetTweenTest, ItsDelayAppliesAtTheFirstPlayAndAtEachRestart) {
    TweenManager manager;
    FakeTarget target(0.0f);
    PresetTweenSettings settings = Settings();
    settings.delay = 0.5f;
    PresetTween preset(manager, target.Property(), settings);
    preset.PlayForward();
    manager.Update(0.25f);
    // The start is read when the delay is over, so this change counts: the tween runs from 1 to 5
    // and is at 3 half way.
    target.value = 1.0f;
    manager.Update(0.25f);
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(target.x(), 3.0f);
    manager.Update(0.5f);
    // Restart puts the captured start back at once, then waits through the delay again before
    // moving.
    preset.Restart();
    EXPECT_FLOAT_EQ(target.x(), 1.0f);
    manager.Update(0.5f);
    EXPECT_FLOAT_EQ(target.x(), 1.0f);
    manager.Update(1.0f);
    EXPECT_FLOAT_EQ(target.x(), 5.0f);
}

} // namespace
