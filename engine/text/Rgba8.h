#pragma once

#include <cstdint>

namespace engine {

// A colour as four 8-bit channels; a = 255 is opaque.
struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

} // namespace engine
