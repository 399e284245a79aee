#pragma once

#include <string>

namespace engine {

// What the user interface needs to know of a texture: its name and size in pixels.
struct TextureInfo {
    std::string name;
    int width = 0;
    int height = 0;
};

} // namespace engine
