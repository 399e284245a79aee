#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <iosfwd>

namespace engine {

// An RGBA colour with one byte per component.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    // Each component clamped to [0, 1], times 255, rounded half to even.
    Color32(const Color& c);
    // Each component divided by 255.
    operator Color() const;

    // Each component a + (b - a) * t, truncated; t clamped to [0, 1].
    static Color32 Lerp(const Color32& from, const Color32& to, float t);

    constexpr bool operator==(const Color32&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Color32& c);

} // namespace engine
