/*
 * Drives a Clock by hand through ManualRealTime sources and checks the two deltas that a Tick
 * yields: the scaled game delta and the unscaled timeout delta. A clock built with two sources
 * takes the timeout delta from the second.
 */
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

TEST(ClockTimeoutTest, TheTimeoutDeltaFollowsItsOwnSourceUnscaledAndCut) {
    auto frames = std::make_shared<ManualRealTime>();
    auto outside = std::make_shared<ManualRealTime>();
    Clock clock(frames, outside);
    struct Step {
        const char* name;
        double frameSeconds;
        double outsideSeconds;
        float scale;
        float delta;
        float timeoutDelta;
    } steps[] = {
        {"frames far ahead of the wall", 0.25, 0.01, 1.0f, 0.25f, 0.01f},
        {"the wall ahead of the frames", 0.01, 0.25, 1.0f, 0.01f, 0.25f},
        {"game time stopped", 0.1, 0.1, 0.0f, 0.0f, 0.1f},
        {"a long stall is cut", 5.0, 5.0, 1.0f, Clock::MaxDeltaTime, Clock::MaxDeltaTime},
    };
    // One clock serves all the rows, so a delta covers just the time since the previous Tick: the
    // second row expects a timeout delta of 0.25, not the summed 0.26.
    for (const auto& step : steps) {
        frames->Advance(step.frameSeconds);
        outside->Advance(step.outsideSeconds);
        clock.SetTimeScale(step.scale);
        clock.Tick();
        EXPECT_FLOAT_EQ(clock.deltaTime(), step.delta) << step.name;
        EXPECT_FLOAT_EQ(clock.timeoutDeltaTime(), step.timeoutDelta) << step.name;
    }
}

TEST(ClockTimeoutTest, WithoutItsOwnSourceTheTimeoutDeltaIsTheRealFrameDelta) {
    auto frames = std::make_shared<ManualRealTime>();
    Clock clock(frames);
    clock.SetTimeScale(0.5f);
    frames->Advance(0.2);
    clock.Tick();
    // The scale of 0.5 touches the game delta alone: 0.2 s stays 0.2 here and becomes 0.1 there.
    EXPECT_FLOAT_EQ(clock.timeoutDeltaTime(), 0.2f);
    EXPECT_FLOAT_EQ(clock.deltaTime(), 0.1f);
}

} // namespace
} // namespace engine
