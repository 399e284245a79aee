/*
 * Does component-wise arithmetic on values of up to four floats. Sums, differences and blends
 * share Combine, so values of different sizes can be mixed.
 */
#include "engine/time/tween/TweenValue.h"

#include <algorithm>

namespace engine {

namespace {

// Components missing from the shorter value read as zero.
template <class Op> TweenValue Combine(const TweenValue& a, const TweenValue& b, Op op) {
    TweenValue out;
    // The longer count wins: (1, 2) + (5) gives (6, 2). An empty value therefore leaves a sum
    // unchanged, which lets a tween add its default offset freely.
    out.count = std::max(a.count, b.count);
    for (int i = 0; i < out.count; ++i) {
        out[i] = op(a[i], b[i]);
    }
    return out;
}

} // namespace

TweenValue TweenValue::Lerp(const TweenValue& a, const TweenValue& b, float t) {
    return Combine(a, b, [t](float x, float y) { return x * (1.0f - t) + y * t; });
}

TweenValue operator+(const TweenValue& a, const TweenValue& b) {
    return Combine(a, b, [](float x, float y) { return x + y; });
}

TweenValue operator-(const TweenValue& a, const TweenValue& b) {
    return Combine(a, b, [](float x, float y) { return x - y; });
}

TweenValue operator*(const TweenValue& a, float k) {
    TweenValue out = a;
    for (int i = 0; i < out.count; ++i) {
        out[i] = a[i] * k;
    }
    return out;
}

bool operator==(const TweenValue& a, const TweenValue& b) {
    // Size matters here, unlike in the arithmetic: (1) and (1, 0) are not equal.
    if (a.count != b.count) {
        return false;
    }
    for (int i = 0; i < a.count; ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

} // namespace engine
