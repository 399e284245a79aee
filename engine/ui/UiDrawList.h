#pragma once

#include "engine/ui/UiDrawItem.h"

#include <vector>

namespace engine {

class Camera;
class World;

// What to draw, bottom first. A camera's content is its camera and world canvases with the sprite renderers on
// layers it sees (by sorting order, then farther first, then scene order); inside a canvas, hierarchy order.
// A mask that hides its own graphic leaves that graphic out.
class UiDrawList {
public:
    // The screen this frame: the content of each enabled camera without a target texture, by depth; then
    // the overlay canvases.
    static std::vector<UiDrawItem> Build(World& world);
    // What one camera sees, whether or not it is enabled; no overlay canvases.
    static std::vector<UiDrawItem> Build(World& world, const Camera& camera);
};

} // namespace engine
