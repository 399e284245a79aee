/*
 * Checks the vector types of two, three and four components against hand-worked numbers:
 * comparison, products, conversion and movement towards a target. Two kinds of comparison are used
 * on results. Equals demands the exact components and serves where the arithmetic comes out exact
 * in float, while Near takes a tolerance for results that carry rounding. Each test builds its own
 * values and shares nothing with the others, so they can run in any order.
 */
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include "MathExpect.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using engine::testing_math::Near;

TEST(VectorTest, EqualityAllowsASquaredDistanceBelowOneTenBillionth) {
    // The limit applies to the squared distance. An offset of 0.000005 squares to 2.5e-11, below
    // 1e-10, so the vectors are equal; 0.00002 squares to 4e-10 and they differ.
    const Vector3 base{1.0f, 2.0f, 3.0f};
    EXPECT_TRUE(base == (base + Vector3{0.000005f, 0.0f, 0.0f}));
    EXPECT_FALSE(base == (base + Vector3{0.00002f, 0.0f, 0.0f}));
    EXPECT_TRUE(base != (base + Vector3{0.0f, 0.0f, 0.00002f}));
    // The same offset that passes == must fail here, which keeps the exact comparison apart from
    // the tolerant one.
    EXPECT_FALSE(base.Equals(base + Vector3{0.000005f, 0.0f, 0.0f}));
    EXPECT_TRUE(base.Equals(Vector3{1.0f, 2.0f, 3.0f}));

    EXPECT_TRUE((Vector2{1.0f, 1.0f}) == (Vector2{1.000005f, 1.0f}));
    EXPECT_FALSE((Vector2{1.0f, 1.0f}) == (Vector2{1.0f, 1.00002f}));
    EXPECT_TRUE((Vector4{1.0f, 1.0f, 1.0f, 1.0f}) == (Vector4{1.0f, 1.0f, 1.0f, 1.000005f}));
    EXPECT_FALSE((Vector4{1.0f, 1.0f, 1.0f, 1.0f}) == (Vector4{1.0f, 1.0f, 1.0f, 1.00002f}));
}

TEST(VectorTest, LengthsDirectionsAndProducts) {
    // 9 + 16 + 144 = 169 = 13 x 13, so the length is a whole number.
    const Vector3 v{3.0f, 4.0f, 12.0f};
    EXPECT_FLOAT_EQ(v.magnitude(), 13.0f);
    EXPECT_FLOAT_EQ(v.sqrMagnitude(), 169.0f);
    EXPECT_TRUE(Near(v.normalized(), Vector3{3.0f / 13.0f, 4.0f / 13.0f, 12.0f / 13.0f}, 1e-7f));
    // A length of one millionth counts as too short to have a direction: the result is exactly
    // zero, not a unit vector along x.
    EXPECT_TRUE(Vector3(0.000001f, 0.0f, 0.0f).normalized().Equals(Vector3::zero()));
    EXPECT_FLOAT_EQ(Vector3::Distance({1.0f, 1.0f, 1.0f}, {4.0f, 5.0f, 1.0f}), 5.0f);
    EXPECT_FLOAT_EQ(Vector3::Dot({1.0f, 2.0f, 3.0f}, {4.0f, -5.0f, 6.0f}), 12.0f);
    // right x up = forward in the left-handed frame.
    EXPECT_TRUE(Vector3::Cross(Vector3::right(), Vector3::up()).Equals(Vector3::forward()));
    EXPECT_TRUE(Vector3::Cross(Vector3::up(), Vector3::forward()).Equals(Vector3::right()));
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::up(), Vector3{1.0f, 1.0f, 0.0f}), 45.0f);
    // A zero vector has no direction, so the angle is defined as 0 instead of the NaN that
    // dividing by its length would give.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    EXPECT_TRUE(Vector3::Scale({1.0f, 2.0f, 3.0f}, {2.0f, 0.5f, -1.0f}).Equals({2.0f, 1.0f, -3.0f}));

    const Vector2 w{-6.0f, 8.0f};
    EXPECT_FLOAT_EQ(w.magnitude(), 10.0f);
    EXPECT_TRUE(w.normalized().Equals({-0.6f, 0.8f}));
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_TRUE((Vector2{1.0f, 2.0f} * Vector2{3.0f, -1.0f}).Equals({3.0f, -2.0f}));

    EXPECT_FLOAT_EQ((Vector4{1.0f, 2.0f, 2.0f, 4.0f}).magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector4::Dot({1.0f, 2.0f, 3.0f, 4.0f}, {1.0f, 1.0f, 1.0f, 1.0f}), 10.0f);
}

TEST(VectorTest, ConversionsWidenWithZerosAndNarrowByDropping) {
    // Copy initialisation from another vector type compiles only while the conversion is implicit;
    // making it explicit breaks these four lines.
    const Vector3 widened = Vector2{1.0f, 2.0f};
    EXPECT_TRUE(widened.Equals({1.0f, 2.0f, 0.0f}));
    const Vector2 narrowed = Vector3{1.0f, 2.0f, 3.0f};
    EXPECT_TRUE(narrowed.Equals({1.0f, 2.0f}));
    const Vector4 wide = Vector3{1.0f, 2.0f, 3.0f};
    EXPECT_TRUE(wide.Equals({1.0f, 2.0f, 3.0f, 0.0f}));
    const Vector3 back = Vector4{1.0f, 2.0f, 3.0f, 4.0f};
    EXPECT_TRUE(back.Equals({1.0f, 2.0f, 3.0f}));
}

TEST(VectorTest, LerpClampsAndMoveTowardsStopsOnTheTarget) {
    const Vector3 a{0.0f, 0.0f, 0.0f};
    const Vector3 b{10.0f, -20.0f, 4.0f};
    EXPECT_TRUE(Vector3::Lerp(a, b, 0.25f).Equals({2.5f, -5.0f, 1.0f}));
    // A factor of 2 is cut to 1 and one of -1 is raised to 0, so the results are the end points
    // themselves. LerpUnclamped below runs past b instead.
    EXPECT_TRUE(Vector3::Lerp(a, b, 2.0f).Equals(b));
    EXPECT_TRUE(Vector3::Lerp(a, b, -1.0f).Equals(a));
    EXPECT_TRUE(Vector3::LerpUnclamped(a, b, 1.5f).Equals({15.0f, -30.0f, 6.0f}));
    EXPECT_TRUE(Vector2::Lerp({0.0f, 0.0f}, {4.0f, 8.0f}, 0.5f).Equals({2.0f, 4.0f}));
    EXPECT_TRUE(Vector4::Lerp({}, {4.0f, 8.0f, 0.0f, 2.0f}, 0.5f).Equals({2.0f, 4.0f, 0.0f, 1.0f}));

    struct Case {
        Vector3 current;
        Vector3 target;
        float step;
        Vector3 expected;
    };
    // The target (3, 4, 0) is 5 away, so step 2.5 goes half way, 5 just arrives and 50 must not
    // run past. The fourth row starts on the target, where the distance to divide by is zero.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {3.0f, 4.0f, 0.0f}, 2.5f, {1.5f, 2.0f, 0.0f}},
        {{0.0f, 0.0f, 0.0f}, {3.0f, 4.0f, 0.0f}, 5.0f, {3.0f, 4.0f, 0.0f}},
        {{0.0f, 0.0f, 0.0f}, {3.0f, 4.0f, 0.0f}, 50.0f, {3.0f, 4.0f, 0.0f}},
        {{1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, 0.0f, {1.0f, 1.0f, 1.0f}},
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f}, -1.0f, {0.0f, 0.0f, -1.0f}}, // a negative step moves away
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Vector3::MoveTowards(c.current, c.target, c.step), c.expected, 1e-6f)) << c.step;
    }
    EXPECT_TRUE(Vector2::MoveTowards({0.0f, 0.0f}, {0.0f, 10.0f}, 4.0f).Equals({0.0f, 4.0f}));
    EXPECT_TRUE(Vector4::MoveTowards({}, {0.0f, 0.0f, 0.0f, 10.0f}, 4.0f).Equals({0.0f, 0.0f, 0.0f, 4.0f}));
}

TEST(VectorTest, SmoothDampOfAVectorMatchesTheScalarStepsAndStopsOnOvershoot) {
    // Along one axis the vector form is the scalar form: 0 -> 10 with dt 0.1 gives 10 - 20e, velocity 100e.
    Vector3 velocity;
    // The velocity is both read and written, so it must start at zero here. With e = 0.36832413
    // the expected x is 10 - 7.3664826 = 2.6335174, and y stays at 5 because it has no distance to
    // cover.
    const Vector3 first = Vector3::SmoothDamp({0.0f, 5.0f, 0.0f}, {10.0f, 5.0f, 0.0f}, velocity, 0.2f, 0.1f);
    EXPECT_TRUE(Near(first, {2.6335175f, 5.0f, 0.0f}, 1e-5f));
    EXPECT_TRUE(Near(velocity, {36.832413f, 0.0f, 0.0f}, 1e-4f));

    // At speed 50 with only 0.1 left to go, the step would pass 10. The result is then the target
    // itself and the velocity is cleared, both exactly.
    Vector2 fast{0.0f, 50.0f};
    EXPECT_TRUE(Vector2::SmoothDamp({0.0f, 9.9f}, {0.0f, 10.0f}, fast, 0.2f, 0.1f).Equals({0.0f, 10.0f}));
    EXPECT_TRUE(fast.Equals(Vector2::zero()));
}

} // namespace
