#pragma once

#include "engine/math/Color.h"

#include <string_view>

namespace zereziv::tools {

// The colours of one part of the game's stand-ins: pink and cream for the dress-up game, warm
// browns for the cafe, sea greens for the merge game.
struct Palette {
    engine::Color edge;     // a button's or panel's rim
    engine::Color fill;     // a button's face
    engine::Color light;    // the shine on its upper half
    engine::Color cream;    // a panel's face and a grid cell's ground
    engine::Color accent;   // dots, rings, bars
    engine::Color ink;      // small numbers
    engine::Color top;      // a backdrop's upper colour
    engine::Color bottom;   // its lower colour

    // The palette of the game part a resource path belongs to.
    static const Palette& For(std::string_view path);
};

} // namespace zereziv::tools
