#pragma once

#include "engine/math/Color.h"

namespace zereziv::tools {

// A colour from 0-255 channels, as art tools name them.
constexpr engine::Color Rgb(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

} // namespace zereziv::tools
