#pragma once

#include "engine/math/Rect.h"

namespace zereziv::tools {

// The part of box between the given fractions of its width and height.
inline engine::Rect PartOf(const engine::Rect& box, float x0, float y0, float x1, float y1) {
    return engine::Rect::MinMaxRect(box.x + box.width * x0, box.y + box.height * y0, box.x + box.width * x1,
                                    box.y + box.height * y1);
}

// box shrunk by the same margin on every side.
inline engine::Rect Inset(const engine::Rect& box, float by) {
    return {box.x + by, box.y + by, box.width - 2 * by, box.height - 2 * by};
}

} // namespace zereziv::tools
