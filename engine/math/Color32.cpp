/*
 * Converts between float and byte colours and interpolates in bytes. Conversion rounds while Lerp
 * truncates, so a half step differs: 127.5 becomes 128 in the first and 127 in the second.
 */
#include "engine/math/Color32.h"

#include "engine/math/Mathf.h"

#include <ostream>

namespace engine {

namespace {

std::uint8_t ToByte(float component) {
    // Clamping first keeps the product within 0 to 255, so the narrowing cast cannot wrap.
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(component) * 255.0f));
}

std::uint8_t LerpByte(std::uint8_t from, std::uint8_t to, float t) {
    // The subtraction is done in int, so a falling component gives a negative step instead of
    // wrapping.
    const float value = static_cast<float>(from) + static_cast<float>(to - from) * t;
    return static_cast<std::uint8_t>(value);
}

} // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32::operator Color() const {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

Color32 Color32::Lerp(const Color32& from, const Color32& to, float t) {
    t = Mathf::Clamp01(t);
    return {LerpByte(from.r, to.r, t), LerpByte(from.g, to.g, t), LerpByte(from.b, to.b, t),
            LerpByte(from.a, to.a, t)};
}

std::ostream& operator<<(std::ostream& out, const Color32& c) {
    // Widened to int because a stream prints a uint8_t as a character.
    return out << "RGBA(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ')';
}

} // namespace engine
