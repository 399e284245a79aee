#pragma once

#include "engine/math/Vector2.h"

#include <string>

namespace engine {

// What the user interface needs to know of a sprite: its name, its size in pixels, its pivot (normalised, (0,
// 0) the lower-left corner) and its pixels per unit.
struct SpriteInfo {
    std::string name;
    float pixelWidth = 0.0f;
    float pixelHeight = 0.0f;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
};

} // namespace engine
