#pragma once

#include "engine/math/Vector3.h"

#include <iosfwd>

namespace engine {

// A rotation. Euler angles are in degrees, applied z first, then x, then y: Euler(x, y, z) = Y * X * Z.
// Left-handed: a positive angle about an axis turns clockwise when looking along the axis.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    // The default is the identity rotation.
    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Euler angles that give this rotation, each in [0, 360). At x = ±90 (gimbal lock) z reads 0.
    Vector3 eulerAngles() const;

    // A rotation of angle degrees about axis; the identity for a zero axis.
    static Quaternion AngleAxis(float angleDegrees, const Vector3& axis);
    // The shortest rotation that turns from's direction into to's.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Inverse(const Quaternion& rotation);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Normalize(const Quaternion& q);
    Quaternion normalized() const { return Normalize(*this); }
    // Spherical interpolation along the shorter arc, t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    // Normalized linear interpolation along the shorter arc, t clamped to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);

    // Exact component equality; == compares the rotations with a tolerance.
    constexpr bool Equals(const Quaternion& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

// Composition: (a * b) * v turns v by b first, then by a.
Quaternion operator*(const Quaternion& a, const Quaternion& b);
Vector3 operator*(const Quaternion& rotation, const Vector3& point);
// True when the two are (almost) the same rotation with the same sign: dot > 1 - 1e-6.
bool operator==(const Quaternion& a, const Quaternion& b);

std::ostream& operator<<(std::ostream& out, const Quaternion& q);

} // namespace engine
