/*
 * Compares vectors and rotations within a tolerance and returns a gtest AssertionResult, so a
 * failed EXPECT_TRUE prints the values involved. SameRotation turns the three axes by both
 * quaternions and leaves each comparison to Near.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::testing_math {

// The bound is inclusive and holds for each component, not for the distance. A NaN component
// fails, since no comparison with NaN is true.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance) {
    const Vector3 d = actual - expected;
    if (std::fabs(d.x) <= tolerance && std::fabs(d.y) <= tolerance && std::fabs(d.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// The same rotation (either sign of the quaternion): the three axes land within 1e-4 of each other.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected) {
    for (const Vector3& axis : {Vector3::right(), Vector3::up(), Vector3::forward()}) {
        if (!Near(actual * axis, expected * axis, 1e-4f)) {
            return ::testing::AssertionFailure() << actual << " is not the rotation " << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace engine::testing_math
