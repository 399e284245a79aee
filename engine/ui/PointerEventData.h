#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;

// One pointer (the mouse or a finger) as the event system tracks it, passed to every handler it calls.
class PointerEventData {
public:
    // The mouse's primary button; fingers use their finger ids.
    static constexpr int kMouseLeftId = -1;

    int pointerId = kMouseLeftId;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 delta;
    Vector2 pressPosition;
    Ref<Camera> pressEventCamera;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The topmost hit now (at release, the object released over), not bubbled to a handler.
    Ref<GameObject> pointerEnter;
    // The object that took the press, and the object first hit at the press.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    // Handlers may mark an event as used; the event system itself does not read it.
    void Use() { used_ = true; }
    bool used() const { return used_; }
    void Reset() { used_ = false; }

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    // The camera of the current hit, none for overlays.
    Camera* enterEventCamera() const;

private:
    bool used_ = false;
};

} // namespace engine
