#pragma once

#include <limits>

namespace engine {

// Single-precision scalar helpers in the game's call style. Everything stays in 32-bit float.
class Mathf {
public:
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // The smallest positive float (a denormal).
    static constexpr float Epsilon = 1.401298e-45f;

    static float Abs(float f);
    static int Abs(int value);
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Sqrt(float f);
    static float Pow(float f, float p);
    static float Sin(float radians);
    static float Cos(float radians);
    static float Atan2(float y, float x);
    static float Acos(float f);

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // Where value lies between a and b, clamped to [0, 1]; 0 when a equals b.
    static float InverseLerp(float a, float b, float value);
    // t wrapped into [0, length].
    static float Repeat(float t, float length);
    // t bounced back and forth over [0, length].
    static float PingPong(float t, float length);
    // The shortest signed difference between two angles in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    static float MoveTowards(float current, float target, float maxDelta);
    // |b - a| < max(1e-6 * max(|a|, |b|), 8 * Epsilon).
    static bool Approximately(float a, float b);
    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float f);

    static float Floor(float f);
    static float Ceil(float f);
    // Halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2.
    static float Round(float f);
    // The integer conversions saturate at the int limits; NaN gives 0.
    static int FloorToInt(float f);
    static int CeilToInt(float f);
    static int RoundToInt(float f);

    // Critically damped smoothing towards target without a speed limit; updates velocity.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
};

} // namespace engine
