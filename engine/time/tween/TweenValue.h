#pragma once

#include <array>
#include <functional>

namespace engine {

// What a tween drives: one to four floats (a position, a scale, an angle, an alpha...).
struct TweenValue {
    std::array<float, 4> v{};
    int count = 0;

    TweenValue() = default;
    TweenValue(float x) : v{x, 0.0f, 0.0f, 0.0f}, count(1) {}
    TweenValue(float x, float y) : v{x, y, 0.0f, 0.0f}, count(2) {}
    TweenValue(float x, float y, float z) : v{x, y, z, 0.0f}, count(3) {}
    TweenValue(float x, float y, float z, float w) : v{x, y, z, w}, count(4) {}

    float operator[](int i) const { return v[static_cast<std::size_t>(i)]; }
    float& operator[](int i) { return v[static_cast<std::size_t>(i)]; }

    // Exact at both ends: t = 0 gives a, t = 1 gives b.
    static TweenValue Lerp(const TweenValue& a, const TweenValue& b, float t);

    friend TweenValue operator+(const TweenValue& a, const TweenValue& b);
    friend TweenValue operator-(const TweenValue& a, const TweenValue& b);
    friend TweenValue operator*(const TweenValue& a, float k);
    friend bool operator==(const TweenValue& a, const TweenValue& b);
};

// Decides the end value once the start value is known (start, requested end) -> end.
using EndResolver = std::function<TweenValue(const TweenValue& start, const TweenValue& requested)>;

} // namespace engine
