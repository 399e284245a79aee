/*
 * Implements the 2D vector operations that need square roots, clamping or stepping over time.
 * Lengths too small to divide by get a fixed result instead: the zero vector from normalized, 0
 * degrees from Angle. MoveTowards and SmoothDamp each compute one step, and SmoothDamp carries its
 * velocity between calls through the caller's reference.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <ostream>

namespace engine {

namespace {
// Below this squared length a vector has no usable direction.
constexpr float kEpsilonNormalSqrt = 1e-15f;
} // namespace

float Vector2::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector2 Vector2::normalized() const {
    const float length = magnitude();
    if (length > kEpsilon) {
        return *this / length;
    }
    return zero();
}

float Vector2::Distance(const Vector2& a, const Vector2& b) {
    return (a - b).magnitude();
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) {
        return 0.0f;
    }
    // Rounding can push the quotient just past 1 for parallel vectors, where acos would give NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}

Vector2 Vector2::Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    // The zero test also guards the division below when the delta is negative, which moves away
    // from the target. From (0, 0) to (3, 4) a delta of 2 gives (1.2, 1.6), and 5 or more returns
    // the target exactly.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float distance = std::sqrt(sqrDistance);
    return current + toTarget / distance * maxDistanceDelta;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity,
                            float smoothTime, float deltaTime) {
    // The floor keeps omega finite for a zero or negative smooth time.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of exp(-x), cheaper than the real call; a deltaTime of 0 gives 1
    // and leaves the velocity as it was.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 change = current - target;
    const Vector2 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    Vector2 output = target + (change + temp) * e;
    // A positive dot product means the step went past the target, so it stops there and drops the
    // velocity that would carry it further.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = zero();
    }
    return output;
}

std::ostream& operator<<(std::ostream& out, const Vector2& v) {
    return out << '(' << v.x << ", " << v.y << ')';
}

} // namespace engine
