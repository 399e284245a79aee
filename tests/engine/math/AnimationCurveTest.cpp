/*
 * Checks curve values worked out by hand from the Hermite weights, then how keys are stored. A key
 * reads as time, value, in tangent, out tangent, and tangents left out count as 0. The first test
 * runs const curves through one loop; the second adds keys to a single curve, so its later
 * expectations depend on the AddKey calls before them.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndClampsOutside) {
    struct Case {
        const char* what;
        AnimationCurve curve;
        float time;
        float expected;
    };
    const AnimationCurve linear{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    const AnimationCurve flat{{0.0f, 0.0f}, {1.0f, 1.0f}};
    // Segment of length 2: s = 0.25 weights h00 27/32, h10 9/64, h01 5/32, h11 -3/64, tangents scaled by 2.
    const AnimationCurve sloped{{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 4.0f, 3.0f, 0.0f}};
    // The second segment goes from 1 to -1 over times 1 to 3, so time 2 is s = 0.5 with h01 = 0.5:
    // 1 - 0.5 * 2 = 0.
    const AnimationCurve three{{0.0f, 0.0f}, {1.0f, 1.0f}, {3.0f, -1.0f}};
    const Case cases[] = {
        {"linear keys give a line", linear, 0.3f, 0.3f},
        {"flat tangents ease: h01(0.25)", flat, 0.25f, 0.15625f},
        {"flat tangents at the middle", flat, 0.5f, 0.5f},
        {"both tangents: 9/64*2 + 5/32*4 - 3/64*6", sloped, 0.5f, 0.625f},
        {"at the first key", sloped, 0.0f, 0.0f},
        {"at the last key", sloped, 2.0f, 4.0f},
        {"at a middle key", three, 1.0f, 1.0f},
        {"middle of the second segment", three, 2.0f, 0.0f},
        {"before the first key", three, -5.0f, 0.0f},
        {"after the last key", three, 10.0f, -1.0f},
        {"one key is a constant", AnimationCurve{{2.0f, 7.5f, 3.0f, 3.0f}}, -1.0f, 7.5f},
        {"one key is a constant after it", AnimationCurve{{2.0f, 7.5f, 3.0f, 3.0f}}, 9.0f, 7.5f},
        {"no keys give 0", AnimationCurve{}, 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.curve.Evaluate(c.time), c.expected) << c.what;
    }
    // The last key's in tangent is 0, so the h11 term drops out. Mixing up in and out tangents
    // would give 0.625 here.
    const AnimationCurve outTangentOnly{{0.0f, 0.0f, 0.0f, 1.0f}, {2.0f, 4.0f, 0.0f, 0.0f}};
    EXPECT_FLOAT_EQ(outTangentOnly.Evaluate(0.5f), 0.90625f); // 9/64*2 + 5/32*4
}

TEST(AnimationCurveTest, KeysAreKeptInTimeOrder) {
    AnimationCurve curve{{3.0f, -1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
    ASSERT_EQ(curve.length(), 3u);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.keys()[2].time, 3.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 0.0f);
    // AddKey returns the sorted index: 2 goes between 1 and 3, and the later -1 goes to the front.
    EXPECT_EQ(curve.AddKey(2.0f, 5.0f), 2u);
    EXPECT_EQ(curve.AddKey(Keyframe(-1.0f, 9.0f)), 0u);
    EXPECT_EQ(curve.Evaluate(2.0f), 5.0f);
    EXPECT_EQ(curve.Evaluate(-3.0f), 9.0f);
    // Two keys at one time: the curve jumps there and never divides by the zero-length span.
    AnimationCurve step{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 1.0f}};
    EXPECT_EQ(step.Evaluate(0.999f), 0.0f);
    // At the shared time the later of the two keys wins, so the value is already 1.
    EXPECT_EQ(step.Evaluate(1.0f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.5f), 1.0f);
}

} // namespace
