#pragma once

#include <SDL2/SDL_surface.h>

#include <cstdint>
#include <vector>

namespace engine {

// A surface as a PNG file's bytes, written by SDL2_image: RGB for an RGB24 surface, RGBA for RGBA32.
class PngEncoder {
public:
    // Empty, after one error line, when SDL2_image cannot write it.
    static std::vector<std::uint8_t> Encode(SDL_Surface& surface);
};

} // namespace engine
