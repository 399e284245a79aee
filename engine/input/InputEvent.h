#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine {

// Something the host (or a test) saw between two frames; queued and sampled at the start of the next frame.
struct InputEvent {
    enum class Kind {
        KeyDown,
        KeyUp,
        MouseDown,
        MouseMove,
        MouseUp,
        TouchBegin,
        TouchMove,
        TouchEnd,
        TouchCancel,
        Text
    };

    Kind kind = Kind::MouseMove;
    KeyCode key = KeyCode::None;
    int button = 0;
    int fingerId = 0;
    Vector2 position;
    // UTF-8 typed text for Kind::Text.
    std::string text;
};

} // namespace engine
