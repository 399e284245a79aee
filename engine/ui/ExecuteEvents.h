#pragma once

#include "engine/ui/PointerEventKind.h"

namespace engine {

class GameObject;
class PointerEventData;

// Delivery of pointer events to handler components.
class ExecuteEvents {
public:
    // Runs every enabled handler of that kind on the object itself, in component order; no ancestors.
    // True when at least one ran.
    static bool Execute(GameObject* object, PointerEventData& data, PointerEventKind kind);
    // The object itself or its nearest ancestor with an enabled handler of that kind; nullptr when none.
    static GameObject* GetEventHandler(GameObject* object, PointerEventKind kind);
    // Executes on GetEventHandler(object) and returns that object.
    static GameObject* ExecuteHierarchy(GameObject* object, PointerEventData& data, PointerEventKind kind);
    static bool CanHandleEvent(const GameObject& object, PointerEventKind kind);
};

} // namespace engine
