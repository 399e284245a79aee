/*
 * Holds four floats by value and treats them alike: w enters lengths, dot products and comparisons
 * just as x does, with no special meaning for points or directions. Conversions to and from the
 * smaller vectors are implicit, so a Vector4 can lose components merely by being passed on.
 * Normalize and the compound assignments change the object, while the other operations return a
 * new value.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <iosfwd>

namespace engine {

struct Vector4 {
    // Tolerance of ==: two vectors are equal when their squared distance is below kEpsilon².
    static constexpr float kEpsilon = 0.00001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    // At least two numbers are needed, so a lone float never turns into a vector by itself. {1, 2}
    // becomes {1, 2, 0, 0}.
    constexpr Vector4(float xValue, float yValue, float zValue = 0.0f, float wValue = 0.0f)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    // Smaller vectors widen with zeros; a Vector4 narrows by dropping the last components.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y) {}
    // Being implicit, this runs wherever a Vector3 is expected; w is discarded, not divided by.
    constexpr operator Vector3() const { return {x, y, z}; }
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    float magnitude() const;
    // w counts in full: {1, 2, 2, 4} gives 25, a length of 5, where the first three components
    // alone would give a length of 3.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // The unit vector, or zero when the magnitude is kEpsilon or less.
    Vector4 normalized() const;
    void Normalize() { *this = normalized(); }
    // Exact component equality; == allows kEpsilon.
    constexpr bool Equals(const Vector4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }

    // Convert both sides to Vector3 and use its Dot when w should stay out of the sum.
    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b);
    // The explicit way to multiply by component, since operator* between two Vector4 values is
    // deleted.
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    // t is not limited: 0 gives a, 2 goes as far again past b. Lerp is the clamped form.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);

    constexpr Vector4& operator+=(const Vector4& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    constexpr Vector4& operator-=(const Vector4& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    // The factor is passed by value, so one of the vector's own components may be used as d.
    constexpr Vector4& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        w *= d;
        return *this;
    }
    // A d of zero is not caught and leaves infinities or NaN; normalized() tests the length before
    // it divides.
    constexpr Vector4& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        w /= d;
        return *this;
    }
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& a) {
    return {-a.x, -a.y, -a.z, -a.w};
}
constexpr Vector4 operator*(const Vector4& a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator*(float d, const Vector4& a) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
// Divides each component directly rather than multiplying by 1 / d, which would round twice.
constexpr Vector4 operator/(const Vector4& a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
}
// Without these the component-wise Vector2 forms would silently drop z and w; use Vector4::Scale.
Vector4 operator*(const Vector4& a, const Vector4& b) = delete;
Vector4 operator/(const Vector4& a, const Vector4& b) = delete;
// All four components are compared, so {0, 0, 0, 0} and {0, 0, 0, 1} differ although their Vector3
// parts are equal.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    return (a - b).sqrMagnitude() < Vector4::kEpsilon * Vector4::kEpsilon;
}

std::ostream& operator<<(std::ostream& out, const Vector4& v);

} // namespace engine
