#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {
class Renderer;
}

namespace zereziv::tools {

// A figure made of polygons in frame pixels, each star-shaped about the mean of its corners, so
// that a fan of triangles from that point fills it.
class Shape {
public:
    static Shape Rectangle(const engine::Rect& box);
    static Shape Ellipse(const engine::Rect& box);
    static Shape RoundedRect(const engine::Rect& box, float radius);
    // points tips, the inner corners at radius ratio of the outer ones.
    static Shape Star(const engine::Rect& box, int points, float ratio);
    // A square with a roof.
    static Shape House(const engine::Rect& box);
    // A doll's body: head, neck, body, arms and legs.
    static Shape Figure(const engine::Rect& box);
    // A vest and shorts that fit over Figure of the same box.
    static Shape Underwear(const engine::Rect& box);
    // A polygon from its corners in order.
    static Shape Polygon(std::vector<engine::Vector2> corners);

    Shape& Add(const Shape& other);
    // The smallest box around every corner; an empty box for an empty shape.
    engine::Rect Bounds() const;
    const std::vector<std::vector<engine::Vector2>>& polygons() const { return polygons_; }

    // Opaque colours leave no seams where the fan's triangles meet.
    void Fill(engine::Renderer& renderer, const engine::Color& color) const;
    // Every polygon's edges as bands of that thickness, with squares on the corners.
    void Outline(engine::Renderer& renderer, const engine::Color& color, float thickness) const;

private:
    std::vector<std::vector<engine::Vector2>> polygons_;
};

} // namespace zereziv::tools
