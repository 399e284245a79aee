#include "engine/math/Rect.h"

#include <ostream>

namespace engine {

void Rect::SetXMin(float value) {
    const float oldMax = xMax();
    x = value;
    width = oldMax - x;
}

void Rect::SetYMin(float value) {
    const float oldMax = yMax();
    y = value;
    height = oldMax - y;
}

void Rect::SetCenter(const Vector2& value) {
    x = value.x - width / 2.0f;
    y = value.y - height / 2.0f;
}

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ')';
}

} // namespace engine
