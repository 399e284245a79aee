#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/InstanceList.h"
#include "engine/scene/Object.h"
#include "engine/ui/RenderMode.h"

#include <cstdint>

namespace engine {

class Camera;
class GameObject;

// The root of a drawn user-interface tree. A root screen-space canvas sizes itself to the screen (overlay) or
// to its camera's view at the plane distance (camera mode). A nested canvas draws with its parent canvas
// unless it overrides sorting, in which case its own sorting order places it among the canvases.
class Canvas : public Behaviour, public InstanceList<Canvas> {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    bool overrideSorting = false;
    float referencePixelsPerUnit = 100.0f;

    // Stored in 16 bits: values beyond [-32768, 32767] are clamped.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(const int& order);
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(const float& factor);

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    const Canvas& rootCanvas() const;
    // Nested canvases that override sorting, and root canvases, are sorted on their own.
    bool sortsOnItsOwn() const { return isRootCanvas() || overrideSorting; }
    // The nearest enabled canvas on the object or above it; nullptr when there is none.
    static Canvas* Of(const GameObject& object);

    // The root's render mode; a camera canvas without a camera acts as an overlay.
    RenderMode effectiveRenderMode() const;
    // The camera that shows the canvas: none for overlays; a world canvas without one uses the main camera.
    Camera* eventCamera() const;
    // The pixels a screen-space canvas covers: the screen, or its camera's pixel rectangle.
    Vector2 pixelSize() const;

    // A root screen-space canvas follows the screen or its camera; other canvases are left where they are.
    void UpdateRootTransform();

    void OnEnable() override { UpdateRootTransform(); }

private:
    std::int16_t sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
};

} // namespace engine
