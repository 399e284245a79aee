#pragma once

#include "engine/math/Color.h"

#include <string>

namespace engine {

// An immediate-mode label of this frame, drawn over the scene from the top left of the screen.
struct Label {
    static constexpr int DefaultFontSize = 14;

    std::string text;
    int fontSize = DefaultFontSize;
    Color color = Color::white();
};

} // namespace engine
