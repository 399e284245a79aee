/*
 * Checks the scalar math helpers, mostly through tables that one loop runs and labels with the
 * inputs or a name. Comparison, rounding and saturating conversion come first, then clamping,
 * interpolation and angles. The SmoothDamp tests differ: velocity is passed by reference and
 * carries state from one call to the next, so they check both the returned position and the
 * velocity left behind.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::Mathf;

// Two values match when they differ by less than the larger of 1e-6 times the greater magnitude
// and 8 * Epsilon. Near 1 the limit is about 1e-6, so 1.000002 fails. Next to 0 the relative part
// shrinks with the other value and the floor decides, so even 1e-30 fails.
TEST(MathfTest, ApproximatelyUsesRelativeToleranceWithADenormalFloor) {
    struct Case {
        float a;
        float b;
        bool expected;
    };
    const Case cases[] = {
        {1.0f, 1.0f, true},
        {1.0f, std::nextafter(1.0f, 2.0f), true},
        {1.0f, 1.000002f, false},
        {-1.0f, -1.0000001f, true},
        {0.0f, 0.0f, true},
        {0.0f, Mathf::Epsilon, true},
        {0.0f, 7.0f * Mathf::Epsilon, true},
        {0.0f, 8.0f * Mathf::Epsilon, false}, // the floor is strict
        {0.0f, 1e-30f, false},
        {1000000.0f, 1000001.0f, true}, // 1 < 1e-6 x 1000001, the larger magnitude
        {1000000.0f, 1000002.0f, false},
        {1e30f, 1.0000005e30f, true},
        {1.0f, -1.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        // The limit comes from the larger magnitude of the pair, so swapping the arguments must
        // not change the result.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << c.b << " vs " << c.a;
    }
}

TEST(MathfTest, RoundingToIntGoesHalfToEvenWhileFloorAndCeilGoDownAndUp) {
    struct Case {
        float value;
        int round;
        int floor;
        int ceil;
    };
    // Ties go to the even neighbour: 0.5 gives 0 but 1.5 gives 2. The row 0.49999997 catches
    // rounding done as floor(value + 0.5), because that sum becomes 1.0 in float and would give 1.
    const Case cases[] = {
        {0.5f, 0, 0, 1},     {1.5f, 2, 1, 2},        {2.5f, 2, 2, 3},     {3.5f, 4, 3, 4},
        {-0.5f, 0, -1, 0},   {-1.5f, -2, -2, -1},    {-2.5f, -2, -3, -2}, {2.6f, 3, 2, 3},
        {-2.6f, -3, -3, -2}, {0.49999997f, 0, 0, 1}, {7.0f, 7, 7, 7},     {-7.0f, -7, -7, -7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round) << c.value;
        // For -0.5 a result of -0.0 passes too, because it compares equal to 0.
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.round)) << c.value;
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil) << c.value;
    }
}

// Casting a NaN or a float outside the int range to int is undefined in C++, so such values have
// to be dealt with before a cast. 3e9 lies above 2147483647 and becomes the maximum; NaN has no
// nearest int and becomes 0.
TEST(MathfTest, IntConversionsSaturateInsteadOfOverflowing) {
    EXPECT_EQ(Mathf::RoundToInt(3e9f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-3e9f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathfTest, ScalarHelpers) {
    struct Case {
        const char* what;
        float actual;
        float expected;
    };
    // Repeat stays in [0, length) for negative input too: -1 + 3 = 2. PingPong has a period of
    // twice the length, so with length 3 the input 4 is one past the peak and gives 2, and 7 acts
    // like 1. DeltaAngle keeps its sign and takes the shorter way: 725 is two full turns plus 5.
    // InverseLerp with equal ends gives 0 where the plain formula would divide by zero.
    const Case cases[] = {
        {"Clamp below", Mathf::Clamp(-3.0f, -1.0f, 2.0f), -1.0f},
        {"Clamp above", Mathf::Clamp(5.0f, -1.0f, 2.0f), 2.0f},
        {"Clamp inside", Mathf::Clamp(0.5f, -1.0f, 2.0f), 0.5f},
        {"Clamp01", Mathf::Clamp01(1.5f), 1.0f},
        {"Lerp clamps t", Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f},
        {"Lerp", Mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f},
        {"LerpUnclamped", Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f},
        {"InverseLerp", Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f},
        {"InverseLerp clamps", Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f},
        {"InverseLerp equal ends", Mathf::InverseLerp(2.0f, 2.0f, 9.0f), 0.0f},
        {"Repeat negative", Mathf::Repeat(-1.0f, 3.0f), 2.0f},
        {"Repeat past length", Mathf::Repeat(7.5f, 3.0f), 1.5f},
        {"PingPong rising", Mathf::PingPong(1.0f, 3.0f), 1.0f},
        {"PingPong falling", Mathf::PingPong(4.0f, 3.0f), 2.0f},
        {"PingPong second cycle", Mathf::PingPong(7.0f, 3.0f), 1.0f},
        {"DeltaAngle across 0", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle backwards", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle half turn", Mathf::DeltaAngle(0.0f, 180.0f), 180.0f},
        {"DeltaAngle many turns", Mathf::DeltaAngle(0.0f, 725.0f), 5.0f},
        {"MoveTowards step", Mathf::MoveTowards(1.0f, 5.0f, 1.5f), 2.5f},
        {"MoveTowards down", Mathf::MoveTowards(1.0f, -5.0f, 1.5f), -0.5f},
        {"MoveTowards arrives", Mathf::MoveTowards(1.0f, 2.0f, 1.5f), 2.0f},
        {"Sign of zero", Mathf::Sign(0.0f), 1.0f},
        {"Sign negative", Mathf::Sign(-0.1f), -1.0f},
        {"Deg2Rad", 180.0f * Mathf::Deg2Rad, Mathf::PI},
        {"Rad2Deg", Mathf::PI * Mathf::Rad2Deg, 180.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.actual, c.expected) << c.what;
    }
    EXPECT_EQ(Mathf::Clamp(12, 0, 10), 10);
    // Epsilon is the smallest positive denormal, not the machine epsilon of std::numeric_limits.
    EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(std::isinf(Mathf::Infinity) && Mathf::Infinity > 0.0f);
}

TEST(MathfTest, SmoothDampFollowsTheCriticallyDampedSteps) {
    // Each row feeds the previous output and velocity back in; expected values worked out from
    // w = 2 / 0.2 = 10, x = w dt, e = 1 / (1 + x + 0.48x^2 + 0.235x^3).
    struct Step {
        float dt;
        float target;
        float output;
        float velocity;
    };
    const struct Sequence {
        float start;
        Step steps[4];
        // The second sequence fills only three of the four steps, so the loop needs its own count.
        int count;
    } sequences[] = {
        // dt 0.1: x = 1, e = 1 / 2.715; the first step gives 10 - 20e and 100e.
        {0.0f,
         {{0.1f, 10.0f, 2.6335175f, 36.832413f},
          {0.1f, 10.0f, 5.9301202f, 27.132532f},
          {0.1f, 10.0f, 8.0012868f, 14.990349f},
          {0.1f, 10.0f, 9.0797821f, 7.3617431f}},
         4},
        {5.0f,
         {{1.0f / 60.0f, -3.0f, 4.9023186f, -11.289027f},
          {1.0f / 60.0f, -3.0f, 4.6465272f, -19.116318f},
          {1.0f / 60.0f, -3.0f, 4.2834059f, -24.278020f}},
         3},
    };
    for (const Sequence& sequence : sequences) {
        float current = sequence.start;
        float velocity = 0.0f;
        for (int i = 0; i < sequence.count; ++i) {
            const Step& step = sequence.steps[i];
            // velocity goes in and comes out through the same reference, so a wrong step also
            // shifts the ones after it. In the first step the distance to the target is -10 and w
            // * distance * dt is -10 as well, which gives the 10 - 20e above.
            current = Mathf::SmoothDamp(current, step.target, velocity, 0.2f, step.dt);
            // The tolerance is relative, because the expected values differ widely in size, from
            // about 2.6 to 36.8 in the first row alone.
            EXPECT_NEAR(current, step.output, 2e-6f * std::fabs(step.output)) << "step " << i;
            EXPECT_NEAR(velocity, step.velocity, 2e-6f * std::fabs(step.velocity)) << "step " << i;
        }
    }
}

// A step that would pass the target ends on it with zero velocity. In the first row the distance
// is -0.1 and (50 - 10 * 0.1) * 0.1 = 4.9, so the plain step would land at 10 + (4.9 - 0.1)e,
// beyond 10.
TEST(MathfTest, SmoothDampStopsAtTheTargetInsteadOfOvershooting) {
    struct Case {
        float current;
        float target;
        float velocity;
        float dt;
    };
    const Case cases[] = {
        {9.9f, 10.0f, 50.0f, 0.1f}, // would reach 10 + 4.8e
        {1.0f, 0.0f, -30.0f, 0.1f}, // would reach -e
        {3.0f, 3.0f, 0.0f, 0.1f},   // at rest on the target
        {3.0f, 3.0f, 0.0f, 0.0f},   // a paused frame on the target keeps a usable velocity
    };
    for (const Case& c : cases) {
        float velocity = c.velocity;
        // Compared without tolerance: the result must be the target itself. A velocity worked out
        // as distance over dt would be 0 / 0, a NaN, in the paused row.
        EXPECT_EQ(Mathf::SmoothDamp(c.current, c.target, velocity, 0.2f, c.dt), c.target) << c.current;
        EXPECT_EQ(velocity, 0.0f) << c.current;
    }
}

TEST(MathfTest, SmoothDampStandsStillInAPausedFrameAwayFromTheTarget) {
    float velocity = 4.0f;
    // With dt 0, x is 0 and e is 1, so the step formula gives back position 2 and velocity 4
    // unchanged.
    EXPECT_EQ(Mathf::SmoothDamp(2.0f, 10.0f, velocity, 0.2f, 0.0f), 2.0f);
    EXPECT_EQ(velocity, 4.0f);
}

} // namespace
