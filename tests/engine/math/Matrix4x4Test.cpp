/*
 * Checks 4x4 transforms against the same work done step by step on vectors and quaternions. The
 * poses in kPoses feed both the forward and the inverse test, so a pose added there is tried in
 * both. Vectors are columns, so in a product the right factor acts first and the translation sits
 * in the last column. Matrices are compared entry by entry with NearMatrix, and points mostly with
 * the shared Near helper.
 */
#include "engine/math/Matrix4x4.h"

#include "MathExpect.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;
using engine::testing_math::Near;

::testing::AssertionResult NearMatrix(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            if (std::fabs(actual(r, c) - expected(r, c)) > tolerance) {
                return ::testing::AssertionFailure() << "entry (" << r << ", " << c << ") of\n"
                                                     << actual << "\nis not within " << tolerance << " of\n"
                                                     << expected;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// euler holds degrees in the order x, y, z, as Quaternion::Euler takes them.
struct Pose {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

const Pose kPoses[] = {
    {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
    {{3.0f, -2.0f, 5.0f}, {0.0f, 0.0f, 30.0f}, {2.0f, 0.5f, 1.0f}},
    {{-10.0f, 4.0f, 0.5f}, {20.0f, -70.0f, 135.0f}, {0.25f, 3.0f, 1.5f}},
    {{1.0f, 1.0f, 1.0f}, {-90.0f, 0.0f, 0.0f}, {-1.0f, 2.0f, 0.75f}}, // mirrored
    {{540.0f, 960.0f, 0.0f}, {0.0f, 0.0f, 270.0f}, {1.2f, 1.2f, 1.0f}},
};

TEST(Matrix4x4Test, TrsScalesThenRotatesThenTranslates) {
    const Vector3 point{1.0f, -2.0f, 0.5f};
    for (const Pose& pose : kPoses) {
        const Quaternion q = Quaternion::Euler(pose.euler);
        const Matrix4x4 m = Matrix4x4::TRS(pose.position, q, pose.scale);
        // With a non-uniform scale the order matters: scaling after the rotation would stretch
        // along other axes.
        const Vector3 expected = pose.position + q * Vector3::Scale(pose.scale, point);
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(point), expected, 1e-4f)) << pose.euler;
        // The bottom row of a TRS matrix is 0, 0, 0, 1, so dividing by w changes nothing and both
        // point methods agree.
        EXPECT_TRUE(Near(m.MultiplyPoint(point), expected, 1e-4f)) << pose.euler;
        // A direction has no place in space, so the position must not be added.
        EXPECT_TRUE(Near(m.MultiplyVector(point), q * Vector3::Scale(pose.scale, point), 1e-4f))
            << pose.euler;
        const Matrix4x4 composed =
            Matrix4x4::Translate(pose.position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(pose.scale);
        EXPECT_TRUE(NearMatrix(composed, m, 1e-5f));
        // Tolerance 0: the position must come back without rounding.
        EXPECT_TRUE(Near(m.GetPosition(), pose.position, 0.0f));
        // One pose has an x scale of -1. The length of a matrix column alone would give 1, so the
        // rotation is needed to recover the sign.
        EXPECT_TRUE(Near(m.LossyScale(q), pose.scale, 1e-5f)) << pose.euler;
    }
}

TEST(Matrix4x4Test, InverseUndoesTrsWithNonUniformScale) {
    const Vector3 points[] = {{0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 3.0f}, {-250.0f, 80.0f, -4.0f}};
    for (const Pose& pose : kPoses) {
        const Quaternion q = Quaternion::Euler(pose.euler);
        const Matrix4x4 m = Matrix4x4::TRS(pose.position, q, pose.scale);
        const Matrix4x4 inverse = m.inverse();
        // Built from the parts of the pose instead of the matrix. No pose here has a zero scale,
        // so it must agree with the general inverse.
        const Matrix4x4 inverseTrs = Matrix4x4::InverseTRS(pose.position, q, pose.scale);
        // Translations carry the rounding of the position's magnitude.
        const float matrixTolerance = 1e-5f * (1.0f + pose.position.magnitude());
        // For the pose at (540, 960, 0) the magnitude is about 1101, which makes the tolerance
        // about 0.011.
        EXPECT_TRUE(NearMatrix(inverse * m, Matrix4x4::identity(), matrixTolerance)) << pose.euler;
        EXPECT_TRUE(NearMatrix(m * inverse, Matrix4x4::identity(), matrixTolerance)) << pose.euler;
        EXPECT_TRUE(NearMatrix(inverseTrs, inverse, matrixTolerance)) << pose.euler;
        for (const Vector3& p : points) {
            // The point's own size adds rounding too: (-250, 80, -4) is about 262 long, so even
            // with the pose at the origin it gets about 0.0026.
            const float tolerance = 1e-5f * (1.0f + p.magnitude() + pose.position.magnitude());
            EXPECT_TRUE(Near(inverse.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, tolerance)) << pose.euler;
            EXPECT_TRUE(Near(inverseTrs.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, tolerance)) << pose.euler;
        }
    }
}

TEST(Matrix4x4Test, GeneralInverseOfANestedPose) {
    // A child under a non-uniformly scaled, rotated parent is skewed: no TRS describes it.
    const Matrix4x4 parent =
        Matrix4x4::TRS({2.0f, 3.0f, 0.0f}, Quaternion::Euler(0, 0, 40), {3.0f, 0.5f, 1.0f});
    const Matrix4x4 child =
        Matrix4x4::TRS({1.0f, -1.0f, 2.0f}, Quaternion::Euler(10, 20, -65), {1.0f, 2.0f, 4.0f});
    // The child pose acts first and takes a point into the parent's space; the parent then takes
    // it to the world.
    const Matrix4x4 world = parent * child;
    EXPECT_TRUE(NearMatrix(world.inverse() * world, Matrix4x4::identity(), 1e-5f));
    // Inverting a product reverses its order: the parent step, applied last, is undone first.
    const Matrix4x4 worldToLocal = child.inverse() * parent.inverse();
    EXPECT_TRUE(NearMatrix(worldToLocal, world.inverse(), 1e-5f));
    // Rotations and translations have determinant 1, so only the scales remain: 3 * 0.5 * 1 from
    // the parent times 1 * 2 * 4 from the child, 12 in all.
    EXPECT_NEAR(world.determinant(), 3.0f * 0.5f * 1.0f * 8.0f, 1e-4f);
}

TEST(Matrix4x4Test, FlatScaleHasNoGeneralInverseButInverseTrsKeepsTheOtherAxes) {
    const Vector3 position{5.0f, 6.0f, 7.0f};
    const Quaternion q = Quaternion::Euler(0.0f, 0.0f, 90.0f);
    const Vector3 scale{0.5f, 0.5f, 0.0f};
    const Matrix4x4 m = Matrix4x4::TRS(position, q, scale);
    EXPECT_EQ(m.determinant(), 0.0f);
    // With determinant 0 no inverse exists; the result is the zero matrix, not an exception or
    // infinities.
    EXPECT_TRUE(m.inverse().Equals(Matrix4x4::zero()));
    const Vector3 local{4.0f, -2.0f, 9.0f};
    // The flat axis loses its 9 for good and reads back as 0. The other two survive: (4, -2)
    // scales to (2, -1), turns to (1, 2) and moves to (6, 8), and InverseTRS undoes these steps in
    // reverse.
    EXPECT_TRUE(Near(Matrix4x4::InverseTRS(position, q, scale).MultiplyPoint3x4(m.MultiplyPoint3x4(local)),
                     {4.0f, -2.0f, 0.0f}, 1e-5f));
}

TEST(Matrix4x4Test, ProjectivePointDividesByW) {
    Matrix4x4 m = Matrix4x4::identity();
    // A point enters with w = 1, so this entry makes it come out with w = 2.
    m(3, 3) = 2.0f;
    EXPECT_TRUE(m.MultiplyPoint({2.0f, 4.0f, 6.0f}).Equals({1.0f, 2.0f, 3.0f}));
    // The 3x4 form skips the bottom row and the divide, so it fits only matrices whose bottom row
    // is 0, 0, 0, 1.
    EXPECT_TRUE(m.MultiplyPoint3x4({2.0f, 4.0f, 6.0f}).Equals({2.0f, 4.0f, 6.0f}));
    // Multiplying a Vector4 does not divide; w = 2 stays in the result.
    const Vector4 product = m * Vector4{1.0f, 2.0f, 3.0f, 1.0f};
    EXPECT_TRUE(product.Equals({1.0f, 2.0f, 3.0f, 2.0f}));
}

TEST(Matrix4x4Test, RowsColumnsAndIndexes) {
    // The constructor takes four columns, while m(row, column) names the row first, so m(1, 0) is
    // the second number of the first argument.
    const Matrix4x4 m({1.0f, 2.0f, 3.0f, 4.0f}, {5.0f, 6.0f, 7.0f, 8.0f}, {9.0f, 10.0f, 11.0f, 12.0f},
                      {13.0f, 14.0f, 15.0f, 16.0f});
    EXPECT_EQ(m(1, 0), 2.0f);
    EXPECT_EQ(m(0, 1), 5.0f);
    EXPECT_TRUE(m.GetColumn(2).Equals({9.0f, 10.0f, 11.0f, 12.0f}));
    EXPECT_TRUE(m.GetRow(3).Equals({4.0f, 8.0f, 12.0f, 16.0f}));
    EXPECT_TRUE(m.transpose().GetRow(2).Equals(m.GetColumn(2)));
    EXPECT_TRUE(m == m);
    EXPECT_FALSE(m == Matrix4x4::identity());
    // Indexes run from 0 to 3; one past either end throws instead of reading a wrong entry.
    EXPECT_THROW(m(4, 0), std::out_of_range);
    EXPECT_THROW(m.GetColumn(-1), std::out_of_range);
}

} // namespace
