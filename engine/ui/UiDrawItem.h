#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <array>
#include <optional>

namespace engine {

class Camera;
class Component;
class UiMaterial;

// One thing to draw, in draw order: a graphic of a canvas or a sprite renderer.
struct UiDrawItem {
    enum class Kind { Image, RawImage, Text, Sprite };

    Kind kind = Kind::Image;
    // The Image, RawImage, Text or SpriteRenderer.
    const Component* component = nullptr;
    // The camera that shows it; none for overlay canvases, whose world units are screen pixels.
    const Camera* camera = nullptr;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> worldCorners{};
    std::array<Vector2, 4> screenCorners{};
    // The colour with the group faders' and the renderer's alpha multiplied in.
    Color color = Color::white();
    // The masks' rectangles in screen pixels, intersected; none when nothing masks it.
    std::optional<Rect> clip;
    // The graphic's material; none for sprite renderers.
    const UiMaterial* material = nullptr;
    int sortingOrder = 0;
};

} // namespace engine
