/*
 * Holds two floats by value and does plain arithmetic on them, mostly constexpr and inline, while
 * the longer operations are only declared here. Results come back as new vectors, except that
 * Normalize and the compound assignments change the object itself. SmoothDamp also writes to the
 * velocity it is given, so a caller has to keep that vector from one call to the next.
 */
#pragma once

#include <iosfwd>

namespace engine {

struct Vector2 {
    // Tolerance of ==: two vectors are equal when their squared distance is below kEpsilon².
    static constexpr float kEpsilon = 0.00001f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    float magnitude() const;
    // Saves the square root when lengths are only compared; the limit must then be squared too.
    // {3, 4} gives 25, to be held against 5 * 5.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // The unit vector, or zero when the magnitude is kEpsilon or less.
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }
    // Exact component equality; == allows kEpsilon.
    constexpr bool Equals(const Vector2& other) const { return x == other.x && y == other.y; }

    // With a unit vector as b this is the signed length of a along b: {3, 4} on down() gives -4.
    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    // The unsigned angle in degrees.
    static float Angle(const Vector2& from, const Vector2& to);
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(const Vector2& a, const Vector2& b);
    static Vector2 Max(const Vector2& a, const Vector2& b);
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    // t is used as it comes, so values outside 0 to 1 extrapolate: from x 0 to x 10, a t of 1.5
    // gives 15.
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    // Mathf::SmoothDamp on the vector; an overshoot past the target along the travel direction stops there.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity,
                              float smoothTime, float deltaTime);

    constexpr Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // d is a copy, so v *= v.x scales both components by the old x.
    constexpr Vector2& operator*=(float d) {
        x *= d;
        y *= d;
        return *this;
    }
    constexpr Vector2& operator/=(float d) {
        x /= d;
        y /= d;
        return *this;
    }
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(const Vector2& a) {
    return {-a.x, -a.y};
}
// Component-wise, as the game's two-dimensional vectors allow.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
}
// Nothing checks for zero: a zero component in b makes that component of the result infinite or
// NaN.
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) {
    return {a.x / b.x, a.y / b.y};
}
constexpr Vector2 operator*(const Vector2& a, float d) {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator*(float d, const Vector2& a) {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator/(const Vector2& a, float d) {
    return {a.x / d, a.y / d};
}
// Comparing squares avoids the root. The tolerance does not carry over a chain: x values 0,
// 0.000008 and 0.000016 are equal neighbour to neighbour, yet the first and last differ. A NaN
// component makes the vectors unequal, even to themselves.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    return (a - b).sqrMagnitude() < Vector2::kEpsilon * Vector2::kEpsilon;
}

std::ostream& operator<<(std::ostream& out, const Vector2& v);

} // namespace engine
