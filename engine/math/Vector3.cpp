/*
 * Computes the Vector3 operations that need square roots, clamping or stream output, building on
 * the inline arithmetic of the header. Degenerate input is caught before each division by a
 * length, so a zero vector yields a defined result rather than NaN. The functions keep no state;
 * SmoothDamp carries its motion from call to call in the caller's velocity.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <ostream>

namespace engine {

namespace {
// Below this squared length a vector has no usable direction.
constexpr float kEpsilonNormalSqrt = 1e-15f;
} // namespace

float Vector3::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector3 Vector3::normalized() const {
    const float length = magnitude();
    if (length > kEpsilon) {
        return *this / length;
    }
    return zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).magnitude();
}

// One root of the product replaces two separate lengths. {1, 0, 0} and {0, 2, 0} give 0 / 2, whose
// arc cosine is 90 degrees.
float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) {
        return 0.0f;
    }
    // Rounding can lift the ratio for parallel vectors just above 1, where acos would return NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // A zero distance has to leave here, before the division below. A negative step skips the
    // arrival test and moves away from the target: from x 0 towards x 10, a step of -3 gives x -3.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float distance = std::sqrt(sqrDistance);
    return current + toTarget / distance * maxDistanceDelta;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 change = current - target;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    Vector3 output = target + (change + temp) * e;
    // Positive when the output lies beyond the target: from x 0 to x 10, an output of 11 gives 10
    // * 1. The velocity is cleared too, or the next call would carry on outwards.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = zero();
    }
    return output;
}

std::ostream& operator<<(std::ostream& out, const Vector3& v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

} // namespace engine
