#pragma once

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/DrawCommands.h"

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

// Draws one frame at a time: BeginFrame, draws in back-to-front order, EndFrame. Positions are frame
// pixels from the top-left, y down (see DrawCommands.h).
class Renderer {
public:
    virtual ~Renderer() = default;

    // Starts a frame of width × height filled with clear; the clip stack starts empty.
    virtual void BeginFrame(int width, int height, const Color& clear) = 0;
    // Finishes the frame (a window shows it); its pixels stay readable until the next BeginFrame.
    virtual void EndFrame() = 0;
    // The current frame's size.
    virtual int width() const = 0;
    virtual int height() const = 0;

    // The image mapped onto four corners.
    virtual void DrawImage(const ImageDraw& image, const Quad& corners) = 0;
    // The image in destination, turned clockwise on screen by degrees about pivot (frame pixels).
    virtual void DrawImage(const ImageDraw& image, const Rect& destination, float degrees,
                           const Vector2& pivot) = 0;
    // Blends a solid colour over the rectangle.
    virtual void FillRect(const Rect& rect, const Color& color) = 0;
    virtual void DrawText(const TextDraw& text) = 0;
    // The tutorial mask: the area dimmed except where TutorialMaskVisible holds.
    virtual void DrawTutorialMask(const TutorialMaskDraw& mask) = 0;

    // Later draws reach only the pixels inside rect and inside every clip still pushed.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;

    // Copies the frame's pixels of [x, x + width) × [y, y + height) into pixels, which holds width × height
    // of them, row-major with the top row first; false when the area is empty or leaves the frame, or pixels
    // has another size.
    virtual bool ReadPixelsInto(int x, int y, int width, int height, std::span<Color32> pixels) const = 0;
    // The same pixels in a new list; empty where ReadPixelsInto fails.
    std::vector<Color32> ReadPixels(int x, int y, int width, int height) const {
        if (width <= 0 || height <= 0) {
            return {};
        }
        std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        if (!ReadPixelsInto(x, y, width, height, pixels)) {
            return {};
        }
        return pixels;
    }
};

} // namespace engine
