#pragma once

#include "engine/input/TouchPhase.h"
#include "engine/math/Vector2.h"

namespace engine {

// One finger on the screen as sampled this frame. Positions are in pixels, origin bottom-left, y up.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame; zero in the frame the finger went down.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace engine
