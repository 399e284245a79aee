/*
 * Computes the Vector4 operations that need a square root, clamping or a stream, with w weighing
 * as much as the other three components. Nothing is stored between calls.
 */
#include "engine/math/Vector4.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <ostream>

namespace engine {

float Vector4::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector4 Vector4::normalized() const {
    const float length = magnitude();
    if (length > kEpsilon) {
        return *this / length;
    }
    return zero();
}

float Vector4::Distance(const Vector4& a, const Vector4& b) {
    return (a - b).magnitude();
}

// Clamping t first keeps the result between a and b.
Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Steps in a straight line and lands exactly on the target once it is within reach: a distance of
// 2 with a step of 3 returns the target. A negative step moves away.
Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    const Vector4 toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    const float distance = std::sqrt(sqrDistance);
    return current + toTarget / distance * maxDistanceDelta;
}

std::ostream& operator<<(std::ostream& out, const Vector4& v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

} // namespace engine
