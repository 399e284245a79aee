/*
 * Builds flat silhouettes as lists of polygons and draws them filled or outlined through the
 * renderer. The single-outline builders compute corners from a box and hand them to Polygon, while
 * Figure and Underwear join several such shapes with Add. Curves become short straight edges at
 * build time, so Bounds, Fill and Outline deal with corners alone. The parts of a joined shape
 * stay separate polygons, drawn one after another in the order they were added.
 */
#include "tools/placeholder_art/Shape.h"

#include "engine/render/Renderer.h"
#include "tools/placeholder_art/RectParts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zereziv::tools {
namespace {

using engine::Rect;
using engine::Vector2;

// Enough corners that a curve's chords stay about 6 pixels long.
int SegmentsFor(float radius) {
    // The circumference divided by 6, cut to a whole number: radius 30 gives 31 segments. The
    // clamp keeps small circles round at 12 and stops large ones at 160, where chords grow longer
    // than 6 pixels.
    return std::clamp(static_cast<int>(2.0f * std::numbers::pi_v<float> * radius / 6.0f), 12, 160);
}

// A triangle as the renderer's four-corner form, its last corner repeated.
void Triangle(engine::Renderer& renderer, const engine::Color& color, Vector2 a, Vector2 b, Vector2 c) {
    engine::ImageDraw solid;
    solid.color = color;
    renderer.DrawImage(solid, engine::Quad{a, b, c, c});
}

} // namespace

// Fewer than three corners give an empty shape, so each polygon built here has an area to fan out,
// and Fill never divides by a zero count.
Shape Shape::Polygon(std::vector<Vector2> corners) {
    Shape shape;
    if (corners.size() >= 3) {
        shape.polygons_.push_back(std::move(corners));
    }
    return shape;
}

Shape Shape::Rectangle(const Rect& box) {
    return Polygon({{box.xMin(), box.yMin()}, {box.xMax(), box.yMin()}, {box.xMax(), box.yMax()}, {box.xMin(), box.yMax()}});
}

Shape Shape::Ellipse(const Rect& box) {
    const Vector2 center = box.center();
    const float rx = box.width / 2.0f;
    const float ry = box.height / 2.0f;
    const int segments = SegmentsFor(std::max(rx, ry));
    std::vector<Vector2> corners;
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        corners.emplace_back(center.x + rx * std::cos(angle), center.y + ry * std::sin(angle));
    }
    return Polygon(std::move(corners));
}

// The radius is held to half the shorter side, so neighbouring arcs can meet but not cross. With
// radius 30, SegmentsFor gives 31 and each quarter turn gets 7 steps.
Shape Shape::RoundedRect(const Rect& box, float radius) {
    const float r = std::clamp(radius, 0.0f, std::min(box.width, box.height) / 2.0f);
    const int quarter = std::max(3, SegmentsFor(r) / 4);
    // Corner centres clockwise from the top left (y grows downwards), each with its quarter turn.
    const Vector2 centres[4] = {{box.xMin() + r, box.yMin() + r},
                                {box.xMax() - r, box.yMin() + r},
                                {box.xMax() - r, box.yMax() - r},
                                {box.xMin() + r, box.yMax() - r}};
    std::vector<Vector2> corners;
    for (int c = 0; c < 4; ++c) {
        // Angles grow clockwise on screen because y points down. The first corner starts at pi,
        // facing left, and turns to face up; each later corner starts where the previous one
        // stopped.
        const float start = std::numbers::pi_v<float> * (1.0f + 0.5f * static_cast<float>(c));
        // The end is included so that both ends of the arc lie on the box's sides; the straight
        // sides are the edges between one arc's last corner and the next arc's first.
        for (int i = 0; i <= quarter; ++i) {
            const float angle = start + 0.5f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(quarter);
            corners.emplace_back(centres[c].x + r * std::cos(angle), centres[c].y + r * std::sin(angle));
        }
    }
    return Polygon(std::move(corners));
}

// Tips and notches alternate around the centre, even corners at the outer radius and odd ones at
// ratio times it. Five points give ten corners, 36 degrees apart; fewer than three points count as
// three.
Shape Shape::Star(const Rect& box, int points, float ratio) {
    const Vector2 center = box.center();
    const float outer = std::min(box.width, box.height) / 2.0f;
    std::vector<Vector2> corners;
    const int count = std::max(points, 3) * 2;
    for (int i = 0; i < count; ++i) {
        // The first tip points straight up.
        const float angle = -std::numbers::pi_v<float> / 2.0f +
                            std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count / 2);
        const float r = i % 2 == 0 ? outer : outer * ratio;
        corners.emplace_back(center.x + r * std::cos(angle), center.y + r * std::sin(angle));
    }
    return Polygon(std::move(corners));
}

// In a 100 x 100 box at the origin, the roof runs from its peak at (50, 0) to eaves at y 40, and
// the walls stand at x 10 and x 90.
Shape Shape::House(const Rect& box) {
    const float eaves = box.yMin() + box.height * 0.4f;
    return Polygon({{box.center().x, box.yMin()},
                    {box.xMax(), eaves},
                    {box.xMax() - box.width * 0.1f, eaves},
                    {box.xMax() - box.width * 0.1f, box.yMax()},
                    {box.xMin() + box.width * 0.1f, box.yMax()},
                    {box.xMin() + box.width * 0.1f, eaves},
                    {box.xMin(), eaves}});
}

Shape Shape::Figure(const Rect& box) {
    const auto part = [&](float x0, float y0, float x1, float y1) { return PartOf(box, x0, y0, x1, y1); };
    Shape figure = Ellipse(part(0.32f, 0.02f, 0.68f, 0.22f));
    // The neck reaches slightly into both head and trunk, since parts that only touched could show
    // a seam.
    figure.Add(Rectangle(part(0.45f, 0.2f, 0.55f, 0.27f)));
    const Rect body = part(0.3f, 0.26f, 0.7f, 0.56f);
    figure.Add(Polygon({{body.xMin(), body.yMin()}, {body.xMax(), body.yMin()},
                        {body.xMax() - body.width * 0.1f, body.yMax()}, {body.xMin() + body.width * 0.1f, body.yMax()}}));
    figure.Add(Rectangle(part(0.18f, 0.27f, 0.28f, 0.55f)));
    figure.Add(Rectangle(part(0.72f, 0.27f, 0.82f, 0.55f)));
    figure.Add(Rectangle(part(0.35f, 0.56f, 0.48f, 0.98f)));
    figure.Add(Rectangle(part(0.52f, 0.56f, 0.65f, 0.98f)));
    return figure;
}

// The fractions match those in Figure, so both must be given the same box for the clothes to sit
// on the body.
Shape Shape::Underwear(const Rect& box) {
    const auto part = [&](float x0, float y0, float x1, float y1) { return PartOf(box, x0, y0, x1, y1); };
    // The vest follows the trunk's taper; the shorts cover the hips and the tops of the legs.
    const Rect vest = part(0.3f, 0.3f, 0.7f, 0.5f);
    // The trunk narrows by a tenth of its width on each side between 0.26 and 0.56 of the height.
    // The vest's hem at 0.5 is 80% of the way down, hence its inset of 0.08.
    Shape underwear = Polygon({{vest.xMin() + vest.width * 0.01f, vest.yMin()},
                               {vest.xMax() - vest.width * 0.01f, vest.yMin()},
                               {vest.xMax() - vest.width * 0.08f, vest.yMax()},
                               {vest.xMin() + vest.width * 0.08f, vest.yMax()}});
    underwear.Add(Rectangle(part(0.34f, 0.5f, 0.66f, 0.64f)));
    return underwear;
}

Shape& Shape::Add(const Shape& other) {
    polygons_.insert(polygons_.end(), other.polygons_.begin(), other.polygons_.end());
    return *this;
}

// The first corner seeds both extremes, so the origin does not count unless the shape reaches it.
// A shape without polygons gives a default Rect.
engine::Rect Shape::Bounds() const {
    bool any = false;
    Vector2 low;
    Vector2 high;
    for (const auto& corners : polygons_) {
        for (const auto& corner : corners) {
            low = any ? Vector2(std::min(low.x, corner.x), std::min(low.y, corner.y)) : corner;
            high = any ? Vector2(std::max(high.x, corner.x), std::max(high.y, corner.y)) : corner;
            any = true;
        }
    }
    return any ? Rect::MinMaxRect(low.x, low.y, high.x, high.y) : Rect();
}

// Each polygon is a fan of triangles from the mean of its corners, one per edge, with the modulo
// closing the last edge. The fan matches the outline exactly only if straight lines from that mean
// reach every edge without leaving the polygon, as in convex shapes.
void Shape::Fill(engine::Renderer& renderer, const engine::Color& color) const {
    for (const auto& corners : polygons_) {
        Vector2 mean;
        for (const auto& corner : corners) {
            mean += corner;
        }
        mean /= static_cast<float>(corners.size());
        for (std::size_t i = 0; i < corners.size(); ++i) {
            Triangle(renderer, color, mean, corners[i], corners[(i + 1) % corners.size()]);
        }
    }
}

// The stroke is centred on the edge, so it reaches half the thickness beyond Bounds. Joined shapes
// are stroked polygon by polygon, including edges that lie inside a neighbouring part.
void Shape::Outline(engine::Renderer& renderer, const engine::Color& color, float thickness) const {
    const float half = thickness / 2.0f;
    engine::ImageDraw solid;
    solid.color = color;
    for (const auto& corners : polygons_) {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vector2 a = corners[i];
            const Vector2 b = corners[(i + 1) % corners.size()];
            const Vector2 along = (b - a).normalized();
            // The edge's direction turned by a right angle and scaled to half the thickness: an
            // edge along x with thickness 4 gives (0, 2).
            const Vector2 across(-along.y * half, along.x * half);
            renderer.DrawImage(solid, engine::Quad{a + across, a - across, b - across, b + across});
            // A square on each corner fills the wedge left open between the ends of two strokes
            // that meet at an angle.
            renderer.FillRect(Rect(a.x - half, a.y - half, thickness, thickness), color);
        }
    }
}

} // namespace zereziv::tools
