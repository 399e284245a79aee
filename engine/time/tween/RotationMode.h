#pragma once

#include "engine/time/tween/TweenValue.h"

namespace engine {

// How a rotation tween reads its end angle (degrees). The start angle comes back in [0, 360).
enum class RotationMode {
    To,        // the shortest arc to the end angle; an exact half turn goes the positive way
    Beyond360, // the end angle literally, so -360 is one full turn backwards
    Add,       // the end angle is added to the start
};

// The end resolver that gives a rotation tween this mode; applied per component.
EndResolver RotationEnd(RotationMode mode);

} // namespace engine
