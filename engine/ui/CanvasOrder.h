#pragma once

#include "engine/ui/CanvasBatch.h"

#include <vector>

namespace engine {

class World;

// The order in which canvases are drawn and hit. Camera content comes first (by camera depth, then sorting
// order, then farther first, then scene order) and overlays above it (by sorting order, then scene order). A
// nested canvas without override sorting draws inside its parent's batch in hierarchy order.
class CanvasOrder {
public:
    // Enabled canvases on active objects with their enabled graphics on active objects, bottom first.
    static std::vector<CanvasBatch> Collect(World& world);
    // True when a is drawn below b.
    static bool Below(const CanvasBatch& a, const CanvasBatch& b);
};

} // namespace engine
