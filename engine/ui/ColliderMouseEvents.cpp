/*
 * Turns the state of mouse button 0 into calls on the components of a hit object. A press casts a
 * ray through the main camera and stores what it hits in target_; drags and the release go to that
 * stored object, wherever the pointer has moved since.
 */
#include "engine/ui/ColliderMouseEvents.h"

#include "engine/core/Guard.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/IMouseHandler.h"

#include <vector>

namespace engine {
namespace {

void Send(GameObject* object, void (IMouseHandler::*event)()) {
    if (object == nullptr) {
        return;
    }
    // Handlers are gathered first and called afterwards, because a handler may change the object's
    // component list. Each reference is resolved again just before its call, so a component that
    // has gone or been disabled meanwhile is passed over.
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object->components()) {
        if (dynamic_cast<IMouseHandler*>(component.get()) != nullptr) {
            handlers.emplace_back(component.get());
        }
    }
    for (auto& ref : handlers) {
        Component* component = ref.Get();
        const auto* behaviour = component != nullptr ? component->AsBehaviour() : nullptr;
        if (component == nullptr || (behaviour != nullptr && !behaviour->isActiveAndEnabled())) {
            continue;
        }
        auto* handler = dynamic_cast<IMouseHandler*>(component);
        Guarded("mouse event handler", [&] { (handler->*event)(); });
    }
}

} // namespace

void ColliderMouseEvents::Install(World& world) {
    // The hook stays with the world and captures this object by raw pointer; the expired flag
    // keeps it from calling Process after the object has been destroyed.
    std::weak_ptr<bool> alive = alive_;
    world.AddPhaseHook(FramePhase::PointerEvents, [this, alive] {
        if (!alive.expired()) {
            Process();
        }
    });
}

void ColliderMouseEvents::Process() {
    if (Input::GetMouseButtonDown(0)) {
        // Cleared first, so a press that hits nothing does not leave the previous target to
        // receive drags.
        target_ = nullptr;
        const Camera* camera = Camera::main();
        if (camera != nullptr && nearestColliderHit) {
            target_ = nearestColliderHit(camera->ScreenPointToRay(Input::mousePosition()));
        }
        Send(target_.Get(), &IMouseHandler::OnMouseDown);
        return;
    }
    if (Input::GetMouseButtonUp(0)) {
        GameObject* released = target_.Get();
        // Cleared before the call, so target() is already null inside OnMouseUp.
        target_ = nullptr;
        Send(released, &IMouseHandler::OnMouseUp);
        return;
    }
    if (Input::GetMouseButton(0)) {
        Send(target_.Get(), &IMouseHandler::OnMouseDrag);
    }
}

} // namespace engine
