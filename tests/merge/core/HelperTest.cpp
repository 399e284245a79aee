/*
 * Checks that a delayed call runs once, and that its delay counts game time, so pausing holds it
 * back.
 */
#include "merge/core/Helper.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Clock.h"

#include <gtest/gtest.h>

namespace {

using zereziv::Qam_Cat::Helper;

TEST(HelperTest, ADelayedCallRunsOnceAfterItsGameTime) {
    engine::testing::TestWorld test;
    int calls = 0;
    Helper::Instance()->StartRoutine(0.5f, [&calls] { ++calls; });
    // An empty callback must pass its time without an error.
    Helper::Instance()->StartRoutine(0.2f, {});
    test.StepSeconds(0.45);
    EXPECT_EQ(calls, 0);
    test.StepSeconds(0.1);
    EXPECT_EQ(calls, 1);
    test.StepSeconds(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(test.ErrorCount(), 0u);
}

TEST(HelperTest, PausedGameTimeHoldsTheCallBack) {
    engine::testing::TestWorld test;
    int calls = 0;
    Helper::Instance()->StartRoutine(0.5f, [&calls] { ++calls; });
    test.world().clock().SetTimeScale(0.0f);
    // Four times the delay passes while the time scale is 0, and none of it may count.
    test.StepSeconds(2.0);
    EXPECT_EQ(calls, 0);
    test.world().clock().SetTimeScale(1.0f);
    test.StepSeconds(0.6);
    EXPECT_EQ(calls, 1);
}

} // namespace
