#pragma once

#include "engine/scene/TreePlace.h"

#include <vector>

namespace engine {

class Camera;
class Canvas;
class Graphic;

// A canvas that sorts on its own (a root canvas, or a nested one that overrides sorting) with the graphics it
// draws, bottom first: hierarchy pre-order, later on top.
struct CanvasBatch {
    Canvas* canvas = nullptr;
    // The camera that shows it; none for overlays.
    Camera* camera = nullptr;
    bool overlay = true;
    int sortingOrder = 0;
    // From the camera along its view: the plane distance of a camera canvas, the depth of a world canvas.
    float distance = 0.0f;
    // The canvas object's place among the active objects in scene pre-order.
    TreePlace sceneOrder;
    std::vector<Graphic*> graphics;
};

} // namespace engine
