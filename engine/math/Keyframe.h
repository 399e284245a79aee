#pragma once

namespace engine {

// One key of an AnimationCurve. Tangents are slopes (value per unit of time) on either side of the key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float timeValue, float keyValue) : time(timeValue), value(keyValue) {}
    constexpr Keyframe(float timeValue, float keyValue, float in, float out)
        : time(timeValue), value(keyValue), inTangent(in), outTangent(out) {}

    constexpr bool operator==(const Keyframe&) const = default;
};

} // namespace engine
