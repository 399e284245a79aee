/*
 * Turns linear progress into eased progress with a closed formula per curve, and converts eases to
 * and from their names. ApplyEase settles both ends before it picks a formula; the quadratic,
 * cubic and quintic in-out curves share InOutPow. Both name lookups scan one table, so a new ease
 * needs an entry there as well as a case in the switch.
 */
#include "engine/time/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {

constexpr float BackOvershoot = 1.70158f;
constexpr float InOutBackOvershoot = BackOvershoot * 1.525f;
constexpr float Pi = std::numbers::pi_v<float>;

// Multiplying keeps the sign of a negative base for odd exponents, which the cubic and quintic out
// curves need: Pow(-0.5, 3) is -0.125.
float Pow(float base, int exponent) {
    float out = 1.0f;
    for (int i = 0; i < exponent; ++i) {
        out *= base;
    }
    return out;
}

// The in-out form of a power ease: the in curve on the first half, mirrored on the second.
float InOutPow(float t, int exponent, float halfScale) {
    if (t < 0.5f) {
        // halfScale must be 2^(exponent - 1) for the halves to meet at 0.5: for a cubic, 4 * 0.5^3
        // = 0.5.
        return halfScale * Pow(t, exponent);
    }
    // The base falls from 1 to 0 over this half: at t = 0.75 with exponent 2 it is 0.5, giving 1 -
    // 0.25 / 2 = 0.875.
    return 1.0f - Pow(-2.0f * t + 2.0f, exponent) / 2.0f;
}

constexpr std::array<std::pair<Ease, std::string_view>, 22> Names{{
    {Ease::Linear, "Linear"},         {Ease::InQuad, "InQuad"},   {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuint, "InQuint"}, {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InSine, "InSine"},   {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},   {Ease::InExpo, "InExpo"},   {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},   {Ease::InCirc, "InCirc"},   {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},   {Ease::InBack, "InBack"},   {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
}};

} // namespace

float ApplyEase(Ease ease, float t) {
    // Exact ends, so a finished tween sits exactly on its end value whatever the rounding inside.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        return InOutPow(t, 2, 2.0f);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return Pow(t - 1.0f, 3) + 1.0f;
    case Ease::InOutCubic:
        return InOutPow(t, 3, 4.0f);
    case Ease::InQuint:
        return Pow(t, 5);
    case Ease::OutQuint:
        return Pow(t - 1.0f, 5) + 1.0f;
    case Ease::InOutQuint:
        return InOutPow(t, 5, 16.0f);
    case Ease::InSine:
        return 1.0f - std::cos(Pi * t / 2.0f);
    case Ease::OutSine:
        return std::sin(Pi * t / 2.0f);
    case Ease::InOutSine:
        return (1.0f - std::cos(Pi * t)) / 2.0f;
    case Ease::InExpo:
        // Near t = 0 this tends to 2^-10, about 0.001, not 0; the early return supplies the exact
        // start.
        return std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        // The branches meet at t = 0.5, where 2^0 / 2 and (2 - 2^0) / 2 are both 0.5.
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - Pow(-2.0f * t + 2.0f, 2)) + 1.0f) / 2.0f;
    case Ease::InBack:
        // Negative until t reaches 1.70158 / 2.70158, about 0.63: the pull back before the move.
        return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot);
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return 1.0f + u * u * ((BackOvershoot + 1.0f) * u + BackOvershoot);
    }
    case Ease::InOutBack: {
        const float s = InOutBackOvershoot;
        if (t < 0.5f) {
            const float u = 2.0f * t;
            return u * u * ((s + 1.0f) * u - s) / 2.0f;
        }
        // u runs from -1 to 0 here; at -1 the result is (-1 + 2) / 2 = 0.5, where the first half
        // ended.
        const float u = 2.0f * t - 2.0f;
        return (u * u * ((s + 1.0f) * u + s) + 2.0f) / 2.0f;
    }
    }
    // Reached for a value outside the enumerators, which then plays as linear.
    return t;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [value, name] : Names) {
        if (value == ease) {
            return name;
        }
    }
    return "Linear";
}

// The match is exact, case included: "outquad" gives nullopt, and the caller chooses the fallback.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [value, text] : Names) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace engine
