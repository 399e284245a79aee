#pragma once

#include "engine/ui/UiDrawItem.h"

#include <vector>

namespace engine {

class World;

// What to draw this frame, bottom first: for each enabled camera by depth, its camera and world canvases with
// the sprite renderers on layers it sees (by sorting order, then farther first, then scene order); then the
// overlay canvases. Inside a canvas, hierarchy order. A mask that hides its own graphic leaves that graphic
// out.
class UiDrawList {
public:
    static std::vector<UiDrawItem> Build(World& world);
};

} // namespace engine
