#pragma once

// What the renderer draws. Every position is in frame pixels: (0, 0) is the frame's top-left pixel
// corner and y grows downwards.

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/TutorialMask.h"

#include <array>
#include <string>

namespace engine {

class Font;
class Texture;

// A texture region, or a solid colour when there is no texture.
struct ImageDraw {
    const Texture* texture = nullptr;
    // Texture pixels from the top-left; an empty rectangle means the whole texture.
    Rect source;
    // Multiplies the texels; alpha fades.
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    // Draws the luminance in grey.
    bool grey = false;

    // The sprite's region of its texture.
    static ImageDraw Of(const Sprite& sprite) {
        ImageDraw image;
        image.texture = sprite.texture().get();
        image.source = sprite.rect();
        return image;
    }
};

// Where the image's corners go, in the order bottom-left, top-left, top-right, bottom-right of the
// image as it is seen (a rectangle transform's world corners, brought to the frame).
using Quad = std::array<Vector2, 4>;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextDraw {
    // UTF-8; line feeds break lines.
    std::string text;
    // Draws every line; without it the text is not drawn.
    const Font* font = nullptr;
    // Draws the whole text instead when it has glyphs that the font lacks.
    const Font* fallback = nullptr;
    // Pixels.
    int size = 14;
    Color color = Color::black();
    // The text is aligned in it and never drawn outside it.
    Rect rect;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    // Breaks lines that would be wider than the rectangle.
    bool wrap = true;
    // Times the font's line distance.
    float lineSpacing = 1.0f;
};

// Dims an area except through the tutorial mask's hole.
struct TutorialMaskDraw {
    Rect area;
    // The mask image's colour; its alpha is the dimming's strength.
    Color color;
    MaskParams mask;
    // The canvas point of the frame point (x, y) is canvasOrigin + (x * canvasPerPixel.x, y *
    // canvasPerPixel.y); canvasPerPixel.y is negative for a canvas whose y points up.
    Vector2 canvasOrigin;
    Vector2 canvasPerPixel = {1.0f, -1.0f};

    bool operator==(const TutorialMaskDraw&) const = default;
};

} // namespace engine
