/*
 * Clamps t before handing over to LerpUnclamped, and prints colours as text such as "RGBA(1, 0.5,
 * 0, 1)".
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

#include <ostream>

namespace engine {

Color Color::Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

std::ostream& operator<<(std::ostream& out, const Color& c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

} // namespace engine
