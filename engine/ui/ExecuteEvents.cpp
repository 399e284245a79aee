/*
 * Pointer events reach components through a search and a delivery. The search climbs the transform
 * parents until an object has a component that implements the interface for the event kind and is
 * currently receiving; the delivery then calls such components on that one object. A component
 * opts in just by implementing an interface, so there is no registration, and nothing is
 * remembered between calls. The switches in Implements and Call must agree: a new event kind needs
 * a case in both.
 */
#include "engine/ui/ExecuteEvents.h"

#include "engine/core/Guard.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

#include <vector>

namespace engine {
namespace {

// A component that is not a behaviour has no enabled state to ask about, so it counts as
// receiving.
bool Receives(const Component& component) {
    const auto* behaviour = component.AsBehaviour();
    return behaviour == nullptr || behaviour->isActiveAndEnabled();
}

// Component itself is not a handler type, so the interface is found by a cast across the object's
// dynamic type. A kind without a case yields false, and such an event finds no handler.
bool Implements(Component& component, PointerEventKind kind) {
    switch (kind) {
    case PointerEventKind::PointerDown:
        return dynamic_cast<IPointerDownHandler*>(&component) != nullptr;
    case PointerEventKind::PointerUp:
        return dynamic_cast<IPointerUpHandler*>(&component) != nullptr;
    case PointerEventKind::PointerClick:
        return dynamic_cast<IPointerClickHandler*>(&component) != nullptr;
    case PointerEventKind::BeginDrag:
        return dynamic_cast<IBeginDragHandler*>(&component) != nullptr;
    case PointerEventKind::Drag:
        return dynamic_cast<IDragHandler*>(&component) != nullptr;
    case PointerEventKind::EndDrag:
        return dynamic_cast<IEndDragHandler*>(&component) != nullptr;
    case PointerEventKind::Drop:
        return dynamic_cast<IDropHandler*>(&component) != nullptr;
    }
    return false;
}

// Precondition: Implements returned true for this component and kind. The casts are to references,
// so a mismatch would throw std::bad_cast rather than give a null pointer.
void Call(Component& component, PointerEventData& data, PointerEventKind kind) {
    switch (kind) {
    case PointerEventKind::PointerDown:
        dynamic_cast<IPointerDownHandler&>(component).OnPointerDown(data);
        break;
    case PointerEventKind::PointerUp:
        dynamic_cast<IPointerUpHandler&>(component).OnPointerUp(data);
        break;
    case PointerEventKind::PointerClick:
        dynamic_cast<IPointerClickHandler&>(component).OnPointerClick(data);
        break;
    case PointerEventKind::BeginDrag:
        dynamic_cast<IBeginDragHandler&>(component).OnBeginDrag(data);
        break;
    case PointerEventKind::Drag:
        dynamic_cast<IDragHandler&>(component).OnDrag(data);
        break;
    case PointerEventKind::EndDrag:
        dynamic_cast<IEndDragHandler&>(component).OnEndDrag(data);
        break;
    case PointerEventKind::Drop:
        dynamic_cast<IDropHandler&>(component).OnDrop(data);
        break;
    }
}

} // namespace

bool ExecuteEvents::CanHandleEvent(const GameObject& object, PointerEventKind kind) {
    for (const auto& component : object.components()) {
        if (Implements(*component, kind) && Receives(*component)) {
            return true;
        }
    }
    return false;
}

bool ExecuteEvents::Execute(GameObject* object, PointerEventData& data, PointerEventKind kind) {
    if (object == nullptr) {
        return false;
    }
    // Handlers may add or remove components; the list is taken first and each entry checked when its turn
    // comes.
    std::vector<Ref<Component>> handlers;
    // Receives is not asked here, because an earlier handler in the same run may enable or disable
    // a later one; the state at its turn decides.
    for (const auto& component : object->components()) {
        if (Implements(*component, kind)) {
            handlers.emplace_back(component.get());
        }
    }
    bool ran = false;
    for (auto& ref : handlers) {
        Component* component = ref.Get();
        if (component == nullptr || !Receives(*component)) {
            continue;
        }
        ran = true;
        // Each handler gets its own guarded call, and ran is already set, so it records that a
        // handler was started, not that it finished.
        Guarded("pointer event handler", [&] { Call(*component, data, kind); });
    }
    return ran;
}

// A disabled handler does not stop the climb: with a disabled click handler on the child and an
// enabled one on its parent, the parent is returned.
GameObject* ExecuteEvents::GetEventHandler(GameObject* object, PointerEventKind kind) {
    for (Transform* t = object != nullptr ? &object->transform() : nullptr; t != nullptr; t = t->parent()) {
        if (CanHandleEvent(t->gameObject(), kind)) {
            return &t->gameObject();
        }
    }
    return nullptr;
}

GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* object, PointerEventData& data,
                                            PointerEventKind kind) {
    GameObject* handler = GetEventHandler(object, kind);
    // With no handler found this passes nullptr, which Execute accepts and answers with false.
    Execute(handler, data, kind);
    return handler;
}

} // namespace engine
