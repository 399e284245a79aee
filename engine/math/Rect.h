#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <iosfwd>
#include <span>

namespace engine {

// An axis-aligned rectangle: position (x, y) of the minimum corner, and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float widthValue, float heightValue)
        : x(xValue), y(yValue), width(widthValue), height(heightValue) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }
    // The smallest rectangle holding every point; an empty rectangle at the origin for none.
    static Rect Enclosing(std::span<const Vector2> points);

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // Moving one edge keeps the opposite edge where it is.
    void SetXMin(float value);
    void SetYMin(float value);
    void SetXMax(float value) { width = value - x; }
    void SetYMax(float value) { height = value - y; }
    // Moves the rectangle so that its centre is there; the size stays.
    void SetCenter(const Vector2& value);

    // Half-open: the minimum edges are inside, the maximum edges are not.
    constexpr bool Contains(const Vector2& point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    // z is ignored.
    constexpr bool Contains(const Vector3& point) const { return Contains(Vector2{point.x, point.y}); }
    // True when the interiors meet; rectangles that only touch do not overlap.
    constexpr bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
               other.yMin() < yMax();
    }

    constexpr bool operator==(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rect& r);

} // namespace engine
