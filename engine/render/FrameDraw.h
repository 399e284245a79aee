#pragma once

#include "engine/render/DrawCommands.h"

#include <SDL.h>

#include <cstdint>

namespace engine {

// One draw of a frame as the renderer keeps it until the frame is composed, and then until the next
// frame, so that the next frame can find what changed. Its pointers (texture, fonts) are valid only
// during its own frame; comparisons use the ids and versions taken when it was recorded.
struct FrameDraw {
    enum class Kind { Corners, Turned, Fill, Text, Mask };

    Kind kind = Kind::Fill;
    // Corners and Turned; Fill uses its colour.
    ImageDraw image;
    std::uint64_t textureId = 0;
    std::uint64_t textureVersion = 0;
    Quad corners{};
    // Turned: the destination turned by degrees about pivot; Fill: the rectangle.
    Rect rect;
    float degrees = 0.0f;
    Vector2 pivot;
    TextDraw text;
    std::uint64_t fontId = 0;
    std::uint64_t fallbackId = 0;
    TutorialMaskDraw mask;
    // The pixels it may draw on (the clip rectangle in force, within the frame).
    SDL_Rect clip{};
    // The pixels it may change: a conservative box inside clip.
    SDL_Rect bounds{};

    // The same draw with the same inputs, compared exactly: it gives the same pixels.
    bool SameAs(const FrameDraw& other) const;
};

} // namespace engine
