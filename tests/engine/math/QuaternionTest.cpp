/*
 * Pins the rotation conventions: angles in degrees, Euler turns about z, then x, then y, and
 * products that apply the right operand first. Results are checked by turning vectors and
 * comparing them with Near, or by SameRotation where several angle triples or both signs of a
 * quaternion mean one turn. Angles read back through eulerAngles must lie in [0, 360), which
 * InTurn tests apart from how close they are to the expected ones.
 */
#include "engine/math/Quaternion.h"

#include "MathExpect.h"

#include <gtest/gtest.h>

namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::testing_math::Near;
using engine::testing_math::SameRotation;

// Half-open: 0 passes and 360 does not. Near cannot replace this, since -0.001 is close enough to
// 0 to pass there.
bool InTurn(const Vector3& euler) {
    return euler.x >= 0.0f && euler.x < 360.0f && euler.y >= 0.0f && euler.y < 360.0f && euler.z >= 0.0f &&
           euler.z < 360.0f;
}

TEST(QuaternionTest, EulerReadsBackInZeroTo360) {
    struct Case {
        Vector3 euler;
        Vector3 readBack;
    };
    // Inputs may lie outside one turn: -90 comes back as 270 and 450 as 90. The triple for x = 120
    // follows from 180 - 120 = 60 with 180 added to both y and z.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{30.0f, 45.0f, 60.0f}, {30.0f, 45.0f, 60.0f}},
        {{0.0f, 0.0f, -90.0f}, {0.0f, 0.0f, 270.0f}},
        {{0.0f, 0.0f, 450.0f}, {0.0f, 0.0f, 90.0f}},
        {{-30.0f, 0.0f, 0.0f}, {330.0f, 0.0f, 0.0f}},
        {{10.0f, -20.0f, 350.0f}, {10.0f, 340.0f, 350.0f}},
        {{0.0f, 0.0f, 180.0f}, {0.0f, 0.0f, 180.0f}},
        {{0.0f, 200.0f, 0.0f}, {0.0f, 200.0f, 0.0f}},
        // x beyond 90 reads back as the equivalent triple with x in [-90, 90].
        {{120.0f, 0.0f, 0.0f}, {60.0f, 180.0f, 180.0f}},
        // Gimbal lock: the turn about the shared axis is read into y.
        {{90.0f, 30.0f, 0.0f}, {90.0f, 30.0f, 0.0f}},
        {{-90.0f, 45.0f, 0.0f}, {270.0f, 45.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const Vector3 back = Quaternion::Euler(c.euler).eulerAngles();
        EXPECT_TRUE(InTurn(back)) << back;
        // Compares plain numbers, so a 0 read back as 359.999 fails although the rotation is
        // nearly the same.
        EXPECT_TRUE(Near(back, c.readBack, 2e-3f)) << "Euler" << c.euler;
    }
    EXPECT_TRUE(Quaternion::identity().eulerAngles().Equals(Vector3::zero()));
}

TEST(QuaternionTest, EulerReadBackGivesTheSameRotationEvenInGimbalLock) {
    const Vector3 cases[] = {
        {270.0f, -90.0f, -90.0f}, {90.0f, 10.0f, 20.0f},  {15.0f, 200.0f, -75.0f},
        {-45.0f, 135.0f, 300.0f}, {89.99f, 12.0f, 34.0f},
    };
    for (const Vector3& euler : cases) {
        const Quaternion q = Quaternion::Euler(euler);
        const Vector3 back = q.eulerAngles();
        EXPECT_TRUE(InTurn(back)) << back;
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q)) << euler << " read back as " << back;
    }
}

TEST(QuaternionTest, EulerTurnsZThenXThenYInTheLeftHandedFrame) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    // A quarter turn takes one axis onto another, so a wrong sign shows up as the opposite axis
    // and a wrong order as a different one.
    const Case cases[] = {
        {{0.0f, 0.0f, 90.0f}, Vector3::right(), Vector3::up()},
        {{0.0f, 0.0f, 90.0f}, Vector3::up(), Vector3::left()},
        {{90.0f, 0.0f, 0.0f}, Vector3::forward(), Vector3::down()},
        {{90.0f, 0.0f, 0.0f}, Vector3::up(), Vector3::forward()},
        {{0.0f, 90.0f, 0.0f}, Vector3::forward(), Vector3::right()},
        {{0.0f, 90.0f, 0.0f}, Vector3::right(), Vector3::back()},
        // Order: x before y turns forward to down (y then does nothing); the other order would give right.
        {{90.0f, 90.0f, 0.0f}, Vector3::forward(), Vector3::down()},
        // Order: z before x turns right to up, then x turns up to forward.
        {{90.0f, 0.0f, 90.0f}, Vector3::right(), Vector3::forward()},
        // Order: z before y turns right to up, which y leaves alone.
        {{0.0f, 90.0f, 90.0f}, Vector3::right(), Vector3::up()},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected, 1e-6f))
            << "Euler" << c.euler << " * " << c.input;
    }
}

TEST(QuaternionTest, CompositionAppliesTheRightOperandFirst) {
    const Quaternion y90 = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Quaternion x90 = Quaternion::Euler(90.0f, 0.0f, 0.0f);
    const Quaternion z90 = Quaternion::Euler(0.0f, 0.0f, 90.0f);
    // x90 acts first and turns forward to down, which y90 leaves in place. With the factors
    // swapped, y90 first gives right, which x90 leaves in place.
    EXPECT_TRUE(Near((y90 * x90) * Vector3::forward(), Vector3::down(), 1e-6f));
    EXPECT_TRUE(Near((x90 * y90) * Vector3::forward(), Vector3::right(), 1e-6f));
    // Euler is this product written out: z on the right acts first, y on the left last.
    EXPECT_TRUE(SameRotation(y90 * x90 * z90, Quaternion::Euler(90.0f, 90.0f, 90.0f)));
    const Quaternion q = Quaternion::Euler(20.0f, 140.0f, -35.0f);
    const Vector3 v{1.0f, -2.0f, 0.5f};
    // The same rule for a rotation and a vector that lie along no axis, where errors cannot hide
    // behind zeros.
    EXPECT_TRUE(Near((q * x90) * v, q * (x90 * v), 1e-5f));
}

TEST(QuaternionTest, InverseAngleAxisAndAngle) {
    const Quaternion q = Quaternion::Euler(25.0f, -60.0f, 110.0f);
    const Vector3 v{3.0f, 1.0f, -2.0f};
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v, 1e-5f));
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(q) * q, Quaternion::identity()));

    // The axis has length 5 and must be normalised; used as it is, it would give a quaternion that
    // is not of unit length.
    EXPECT_TRUE(
        SameRotation(Quaternion::AngleAxis(90.0f, Vector3{0.0f, 0.0f, 5.0f}), Quaternion::Euler(0, 0, 90)));
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(-30.0f, Vector3::right()), Quaternion::Euler(-30, 0, 0)));
    // A zero axis has no direction to turn about and gives no rotation, where normalising it would
    // divide by zero.
    EXPECT_TRUE(Quaternion::AngleAxis(45.0f, Vector3::zero()).Equals(Quaternion::identity()));

    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0.0f, 0.0f, 90.0f)), 90.0f,
                1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 30, 0), Quaternion::Euler(0, -30, 0)), 60.0f, 1e-3f);
    // Must be exactly 0. The dot product of q with itself can round to just above or below 1, and
    // a plain acos would then give NaN or a small angle.
    EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
    EXPECT_TRUE(Quaternion() == Quaternion::identity());
    // One degree must count as different, although w is then the cosine of half a degree, about
    // 0.99996.
    EXPECT_FALSE(Quaternion::Euler(0.0f, 0.0f, 1.0f) == Quaternion::identity());
}

TEST(QuaternionTest, FromToRotationTurnsOneDirectionIntoTheOtherWithZInZeroTo360) {
    struct Case {
        Vector3 from;
        Vector3 to;
        float eulerZ;
    };
    // With x to the right and y up, z grows counter-clockwise from up: left is 90, and right is
    // 270, not -90. For the opposite direction any axis square to up would do, but the row expects
    // 180 in z with x and y near 0, so the half turn has to be about z.
    const Case cases[] = {
        {Vector3::up(), Vector3::up(), 0.0f},
        {Vector3::up(), Vector3::left(), 90.0f},
        {Vector3::up(), Vector3::right(), 270.0f},
        {Vector3::up(), Vector3{1.0f, 1.0f, 0.0f}, 315.0f},
        {Vector3::up(), Vector3{-1.0f, -1.0f, 0.0f}, 135.0f},
        {Vector3::up(), Vector3{0.0f, -2.0f, 0.0f}, 180.0f},
        {Vector3{0.0f, 3.0f, 0.0f}, Vector3{-0.5f, 0.8660254f, 0.0f}, 30.0f},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        const Vector3 euler = q.eulerAngles();
        EXPECT_TRUE(InTurn(euler)) << euler;
        EXPECT_NEAR(euler.z, c.eulerZ, 2e-3f) << c.from << " -> " << c.to;
        EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
        EXPECT_NEAR(euler.y, 0.0f, 1e-3f);
        // The inputs may differ in length, and a rotation keeps length, so only the directions can
        // be compared.
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized(), 1e-5f));
    }
    // For opposite directions the cross product is zero and names no axis. Only the direction
    // reached is checked here, so the choice of half turn stays open.
    const Vector3 pairs[][2] = {
        {{1.0f, 2.0f, 3.0f}, {-2.0f, 0.5f, 1.0f}},
        {Vector3::forward(), Vector3::back()},
        {Vector3::right(), Vector3::left()},
    };
    for (const auto& pair : pairs) {
        const Quaternion q = Quaternion::FromToRotation(pair[0], pair[1]);
        EXPECT_TRUE(Near(q * pair[0].normalized(), pair[1].normalized(), 1e-5f))
            << pair[0] << " -> " << pair[1];
    }
}

TEST(QuaternionTest, SlerpAndLerpMoveAlongTheShorterArc) {
    const Quaternion a = Quaternion::Euler(0.0f, 0.0f, 10.0f);
    const Quaternion b = Quaternion::Euler(0.0f, 0.0f, 90.0f);
    // 10 + 0.25 * (90 - 10) = 30; the factor 2 on the next line is clamped to 1 and gives the end,
    // 90.
    EXPECT_NEAR(Quaternion::Slerp(a, b, 0.25f).eulerAngles().z, 30.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Slerp(a, b, 2.0f).eulerAngles().z, 90.0f, 1e-3f);
    // At the midpoint a blend of the components gives the same angle as Slerp, by symmetry; at
    // other factors the two can differ.
    EXPECT_NEAR(Quaternion::Lerp(a, b, 0.5f).eulerAngles().z, 50.0f, 1e-3f);
    // -b is the same rotation; the path still takes the short way.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_NEAR(Quaternion::Slerp(a, negB, 0.5f).eulerAngles().z, 50.0f, 1e-3f);
    // The angle between the ends is 0, where weights divided by its sine would be 0 / 0.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, a, 0.5f), a));
    // 350 to 10 passes through 0, not 180.
    const Quaternion across =
        Quaternion::Slerp(Quaternion::Euler(0, 0, 350), Quaternion::Euler(0, 0, 10), 0.5f);
    // Measured as an angle to identity, because z could read back just above 0 or just below 360.
    EXPECT_LT(Quaternion::Angle(across, Quaternion::identity()), 1e-2f);
}

} // namespace
