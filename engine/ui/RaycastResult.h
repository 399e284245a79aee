#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace engine {

class Camera;
class Canvas;

// One graphic under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    // The canvas whose order placed the hit; the camera that shows it (none for overlays).
    Ref<Canvas> canvas;
    Ref<Camera> camera;
    Vector2 screenPosition;
    // Where the pointer's ray meets the graphic's plane; (x, y, 0) for overlays.
    Vector3 worldPosition;
    Vector3 worldNormal;
    float distance = 0.0f;
    int sortingOrder = 0;
    // The graphic's place in its canvas's draw order.
    int depth = 0;

    bool isValid() const { return gameObject != nullptr; }
};

} // namespace engine
