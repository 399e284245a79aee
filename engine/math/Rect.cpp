/*
 * Computes bounds and moves edges on a rectangle stored as minimum corner plus size, so moving a
 * minimum edge must also rewrite the size.
 */
#include "engine/math/Rect.h"

#include <algorithm>
#include <ostream>

namespace engine {

Rect Rect::Enclosing(std::span<const Vector2> points) {
    if (points.empty()) {
        return {};
    }
    // Starting from the first point rather than 0 keeps the origin out of the result.
    float minX = points[0].x;
    float maxX = points[0].x;
    float minY = points[0].y;
    float maxY = points[0].y;
    for (const Vector2& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return MinMaxRect(minX, minY, maxX, maxY);
}

void Rect::SetXMin(float value) {
    // Read before x changes, since xMax() is x + width. With x 2 and width 3, a new minimum of 4
    // gives width 1, and 6 gives -1.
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
