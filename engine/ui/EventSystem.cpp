/*
 * Turns mouse and touch state into pointer events on UI objects. Once per pointer-event phase,
 * Process feeds each active pointer to ProcessPointer, which raycasts and then runs Press, Drag or
 * Release on that pointer's PointerEventData. That data lasts from frame to frame and links a
 * press to its later drag, click or drop. The selection is held apart from the pointers, and a
 * press outside the selected object clears it.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Guard.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/UiRaycaster.h"

#include <set>

namespace engine {
namespace {
EventSystem* currentSystem = nullptr;
} // namespace

// Each new system becomes the current one and remembers its predecessor. Only the current system
// hands the place back when it ends, so lifetimes are expected to nest, the newest ending first.
EventSystem::EventSystem() : previous_(currentSystem) {
    currentSystem = this;
}

EventSystem::~EventSystem() {
    if (currentSystem == this) {
        currentSystem = previous_;
    }
}

EventSystem* EventSystem::current() {
    return currentSystem;
}

void EventSystem::Install(World& world) {
    // The hook holds a raw pointer to this system; the weak flag tells it when the system is gone,
    // and it then does nothing.
    std::weak_ptr<bool> alive = alive_;
    World* target = &world;
    world.AddPhaseHook(FramePhase::PointerEvents, [this, alive, target] {
        if (!alive.expired()) {
            Process(*target);
        }
    });
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) const {
    World* world = World::CurrentOrNull();
    return world != nullptr ? UiRaycaster::RaycastAll(*world, screenPoint) : std::vector<RaycastResult>{};
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = GetPointerData(pointerId);
    // Answers from the raycast of the last processed frame and casts no new ray. A pointer that is
    // not tracked, such as a finger already lifted, gives false.
    return data != nullptr && data->pointerCurrentRaycast.isValid();
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() ? it->second.get() : nullptr;
}

bool EventSystem::ExecuteOn(GameObject& object, PointerEventData& data, PointerEventKind kind) {
    return ExecuteEvents::Execute(&object, data, kind);
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = selected_.Get();
    if (old == object) {
        return;
    }
    // Stored before the old object is told, so a deselect handler that asks for the selection sees
    // the new one, and one that selects the same object again returns at the check above.
    selected_ = object;
    if (old == nullptr) {
        return;
    }
    // Collected as references before any call, since a handler may add or remove components; one
    // that no longer resolves is skipped.
    std::vector<Ref<Component>> handlers;
    for (const auto& component : old->components()) {
        if (dynamic_cast<IDeselectHandler*>(component.get()) != nullptr) {
            handlers.emplace_back(component.get());
        }
    }
    for (auto& ref : handlers) {
        if (auto* handler = dynamic_cast<IDeselectHandler*>(ref.Get())) {
            Guarded("deselect handler", [&] { handler->OnDeselect(); });
        }
    }
}

PointerEventData& EventSystem::Data(int pointerId, bool& created) {
    // Looking up an unknown id inserts an empty slot, which is how a new pointer is recognised.
    // The data lives behind a unique_ptr, so the returned reference does not depend on where the
    // map keeps its entries.
    auto& slot = pointers_[pointerId];
    created = slot == nullptr;
    if (created) {
        slot = std::make_unique<PointerEventData>();
        slot->pointerId = pointerId;
    }
    return *slot;
}

void EventSystem::Process(World& world) {
    const int touches = Input::touchCount();
    // The mouse is read only when no finger is down, so a touch that also acts as the mouse is not
    // handled twice.
    if (touches == 0) {
        const bool down = Input::GetMouseButtonDown(0);
        const bool up = Input::GetMouseButtonUp(0);
        // A phone has no hovering pointer: without a button the mouse is no pointer at all.
        if (!down && !up && !Input::GetMouseButton(0)) {
            // Dropping the entry makes the next press start with fresh data and a zero delta, and
            // ends IsPointerOverGameObject for the mouse.
            pointers_.erase(PointerEventData::kMouseLeftId);
            return;
        }
        ProcessPointer(world, PointerEventData::kMouseLeftId, Vector2(Input::mousePosition()), down, up);
        return;
    }
    std::set<int> seen;
    for (int i = 0; i < touches; ++i) {
        const Touch touch = Input::GetTouch(i);
        seen.insert(touch.fingerId);
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        ProcessPointer(world, touch.fingerId, touch.position, touch.phase == TouchPhase::Began, released);
        if (released) {
            // Erased after processing, because Release still needs the press and drag state kept
            // in the entry.
            pointers_.erase(touch.fingerId);
        }
    }
    // A finger that vanished without an end (multi-touch switched off) is no longer a pointer.
    std::erase_if(pointers_, [&](const auto& entry) {
        // The mouse entry has no finger id to be seen by, so it is exempt from this sweep.
        return entry.first != PointerEventData::kMouseLeftId && seen.count(entry.first) == 0;
    });
}

void EventSystem::ProcessPointer(World& world, int pointerId, const Vector2& position, bool pressed,
                                 bool released) {
    bool created = false;
    PointerEventData& data = Data(pointerId, created);
    data.Reset();
    // Must come before the position is overwritten: moving from (100, 100) to (103, 104) gives (3,
    // 4). A new pointer has no earlier position and so no movement.
    data.delta = created ? Vector2::zero() : position - data.position;
    data.position = position;
    const auto hits = UiRaycaster::RaycastAll(world, position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    data.pointerEnter = data.pointerCurrentRaycast.gameObject;
    // Press and release are tested separately, so a tap that begins and ends within one frame gets
    // both, in that order. Drag is skipped in the frame of a release.
    if (pressed) {
        Press(data);
    }
    if (released) {
        Release(data);
    } else {
        Drag(data);
    }
}

// Records where and on what the press began, then picks the objects that later events of this
// pointer go to. Press and drag targets may differ, as with a button inside a scrolling list.
void EventSystem::Press(PointerEventData& data) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.pressEventCamera = data.pointerCurrentRaycast.camera;

    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    // A press on the selected object or on something below it keeps the selection. This runs
    // before the pointer-down event, so an object selected by a down handler is not cleared again
    // here.
    if (GameObject* selected = selected_.Get();
        selected != nullptr && (over == nullptr || !over->transform().IsChildOf(selected->transform()))) {
        SetSelectedGameObject(nullptr);
    }
    GameObject* pressedObject = ExecuteEvents::ExecuteHierarchy(over, data, PointerEventKind::PointerDown);
    // If nothing takes the pointer-down, the object that would take the click becomes the pressed
    // one, so a click handler works without a down handler.
    if (pressedObject == nullptr) {
        pressedObject = ExecuteEvents::GetEventHandler(over, PointerEventKind::PointerClick);
    }
    data.pointerPress = pressedObject;
    data.rawPointerPress = over;
    data.pointerDrag = ExecuteEvents::GetEventHandler(over, PointerEventKind::Drag);
}

bool EventSystem::ShouldStartDrag(const PointerEventData& data) const {
    // The distance must exceed the threshold: with a threshold of 10, an offset of (6, 8) has
    // length 10 and does not yet start a drag.
    return !data.useDragThreshold || (data.position - data.pressPosition).magnitude() > pixelDragThreshold;
}

void EventSystem::Drag(PointerEventData& data) {
    // A resting pointer sends nothing, even in the middle of a drag.
    if (!data.IsPointerMoving() || data.pointerDrag == nullptr) {
        return;
    }
    if (!data.dragging && ShouldStartDrag(data)) {
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, PointerEventKind::BeginDrag);
        // Set after BeginDrag, so its handler still sees dragging as false; the first Drag event
        // follows in the same frame.
        data.dragging = true;
    }
    if (!data.dragging) {
        return;
    }
    // When the drag belongs to another object, the pressed one gets its pointer-up now and loses
    // its click. If both are the same object, the press stays and a click can still follow the
    // drag.
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        ExecuteEvents::Execute(data.pointerPress.Get(), data, PointerEventKind::PointerUp);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute(data.pointerDrag.Get(), data, PointerEventKind::Drag);
}

// Ends the press in a fixed order: pointer-up, click, drop, end of drag. State is cleared only
// once the events that read it have been sent.
void EventSystem::Release(PointerEventData& data) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    GameObject* pressedObject = data.pointerPress.Get();
    ExecuteEvents::Execute(pressedObject, data, PointerEventKind::PointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler(over, PointerEventKind::PointerClick);
    // The click handler under the pointer must be the pressed object, so sliding off before
    // letting go gives no click. pointerPress is read again because the pointer-up handler may
    // have changed it.
    if (pressedObject != nullptr && data.pointerPress.Get() == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute(pressedObject, data, PointerEventKind::PointerClick);
    }
    // Kept in a local because Drop and EndDrag both depend on it and handlers run in between.
    const bool wasDragging = data.dragging && data.pointerDrag != nullptr;
    if (wasDragging) {
        // Drop goes to what lies under the pointer, before EndDrag and while pointerDrag is still
        // set, so the receiver can tell what was dragged.
        ExecuteEvents::ExecuteHierarchy(over, data, PointerEventKind::Drop);
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (wasDragging) {
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, PointerEventKind::EndDrag);
    }
    // The drag fields outlast the press fields so that EndDrag still finds its target; after this
    // the pointer is ready for another press.
    data.dragging = false;
    data.pointerDrag = nullptr;
}

} // namespace engine
