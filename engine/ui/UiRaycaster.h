#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace engine {

class Graphic;
class World;
struct CanvasBatch;

// Finds the graphics under a screen point, topmost first.
// A graphic is hit when its ray-cast flag is on and it is enabled on an active object; its rectangle, as
// placed, has an area and contains the point; the point lies inside every mask from it up to its canvas; and
// no enabled group fader from it up (until one that ignores its parents) turns ray casts off.
class UiRaycaster {
public:
    static std::vector<RaycastResult> RaycastAll(World& world, const Vector2& screenPoint);
    // The hit of one graphic of a batch, when it is hit.
    static bool Hit(const Graphic& graphic, const CanvasBatch& batch, const Vector2& screenPoint,
                    RaycastResult& hit);
};

} // namespace engine
