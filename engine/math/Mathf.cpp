/*
 * Implements the scalar helpers, partly as thin calls to the standard library and partly as small
 * formulas built on one another. Clamp01 bounds the interpolations, Repeat underlies PingPong and
 * DeltaAngle, and the float-to-int conversions all end in SaturateToInt.
 */
#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

// Makes sure the decimal literal in the header parses to exactly the smallest denormal.
static_assert(Mathf::Epsilon == std::numeric_limits<float>::denorm_min());

namespace {

// An integral float to int without the undefined behaviour of an out-of-range cast.
int SaturateToInt(float integral) {
    if (std::isnan(integral)) {
        return 0;
    }
    // The largest int has no exact float, so the limit is 2^31 itself, already one too large. The
    // lower limit -2^31 is exact and fits, hence the strict comparison there.
    if (integral >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    if (integral < -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(integral);
}

} // namespace

float Mathf::Abs(float f) {
    return std::fabs(f);
}
int Mathf::Abs(int value) {
    return value < 0 ? -value : value;
}
float Mathf::Sqrt(float f) {
    return std::sqrt(f);
}
float Mathf::Pow(float f, float p) {
    return std::pow(f, p);
}
float Mathf::Sin(float radians) {
    return std::sin(radians);
}
float Mathf::Cos(float radians) {
    return std::cos(radians);
}
float Mathf::Atan2(float y, float x) {
    return std::atan2(y, x);
}
float Mathf::Acos(float f) {
    return std::acos(f);
}

float Mathf::Clamp(float value, float min, float max) {
    // NaN fails both comparisons and is returned unchanged.
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) {
        return min;
    }
    if (value > max) {
        return max;
    }
    return value;
}

float Mathf::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Mathf::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float Mathf::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

float Mathf::Repeat(float t, float length) {
    // floor rounds towards negative infinity, so negative input wraps upwards: Repeat(-30, 360)
    // gives 330. The clamp catches rounding that lands just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // One full bounce takes twice the length: for t = 4 and length = 3, wrapped is 4 and the
    // result is 3 - |4 - 3| = 2.
    const float wrapped = Repeat(t, length * 2.0f);
    return length - std::fabs(wrapped - length);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning target within reach prevents overshooting. A negative maxDelta skips this and
    // moves away from target.
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

bool Mathf::Approximately(float a, float b) {
    // The Epsilon term keeps the tolerance above zero, so 0 compares as close to 0 despite the
    // strict comparison.
    return std::fabs(b - a) < Max(0.000001f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

float Mathf::Floor(float f) {
    return std::floor(f);
}
float Mathf::Ceil(float f) {
    return std::ceil(f);
}
// nearbyint follows the default rounding mode, round half to even.
float Mathf::Round(float f) {
    return std::nearbyint(f);
}
int Mathf::FloorToInt(float f) {
    return SaturateToInt(std::floor(f));
}
int Mathf::CeilToInt(float f) {
    return SaturateToInt(std::ceil(f));
}
int Mathf::RoundToInt(float f) {
    return SaturateToInt(std::nearbyint(f));
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // A zero smoothing time would divide by zero; the tiniest time snaps in one step instead.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // An approximation of exp(-x) that stays between 0 and 1 for x >= 0, so a long frame decays
    // towards target.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True when the step has passed target from either side, or when current already equals target
    // and output is not above it; the result then snaps to target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        // (output - target) / deltaTime, which is 0 but NaN for a zero frame (paused time).
        velocity = deltaTime != 0.0f ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

} // namespace engine
