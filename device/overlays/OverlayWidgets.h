#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
class World;
} // namespace engine

namespace engine::device {

// Where a rectangle sits in its parent, in units of the 1080 x 1920 reference.
struct OverlayRect {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position;
    Vector2 size;

    // Over the whole parent.
    static OverlayRect Fill();
    // Centred on the parent's centre, moved by position.
    static OverlayRect Centred(const Vector2& position, const Vector2& size);
    // Pivot and anchors at the same point of the rectangle and its parent (a corner, the middle of an
    // edge), moved by position.
    static OverlayRect Corner(const Vector2& corner, const Vector2& position, const Vector2& size);
};

// A root screen-overlay canvas in the persistent scene (scene loads leave it), scaled from the reference.
GameObject& MakeOverlayCanvas(World& world, const std::string& name, int sortingOrder);
// A rectangle under parent, placed there.
GameObject& MakeRect(World& world, Transform& parent, const std::string& name, const OverlayRect& place);
void PlaceRect(GameObject& object, const OverlayRect& place);
// A plain coloured rectangle that takes the pointer, so taps do not reach what lies beneath.
Image& MakePanel(World& world, Transform& parent, const std::string& name, const OverlayRect& place,
                 const Color& color);
// A centred label that lets the pointer through.
Text& MakeLabel(World& world, Transform& parent, const std::string& name, const OverlayRect& place,
                const std::string& text, int fontSize, const Color& color);
// A coloured button with a white label across it.
Button& MakeButton(World& world, Transform& parent, const std::string& name, const OverlayRect& place,
                   const std::string& label, const Color& color, std::function<void()> onClick);

} // namespace engine::device
