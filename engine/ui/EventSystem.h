#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerEventKind.h"
#include "engine/ui/RaycastResult.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

class GameObject;
class World;

// Turns the sampled pointers into pointer events, in the pointer-event phase of every frame.
// When there are touches each one is a pointer (its finger id) and the mouse is left alone that frame;
// otherwise mouse button 0 is the pointer. A press goes to the down handler found from the topmost hit (or
// the click handler's object); the nearest drag handler takes a drag once the pointer has moved beyond the
// threshold from the press, and a pressed object other than it then gets its pointer-up and loses its click.
// At release the pressed object gets pointer-up, and its click when the click handler found at the release
// point is the same object; a drag ends with drop (found at the release point) and end-drag.
class EventSystem {
public:
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The newest live event system.
    static EventSystem* current();

    // Processes the pointers in the pointer-event phase of every frame; the hook does nothing once this is
    // gone.
    void Install(World& world);
    void Process(World& world);

    // Pixels the pointer has to move from the press, beyond which a drag starts.
    float pixelDragThreshold = 10.0f;

    // Every graphic under the point, topmost first.
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;
    // True when the pointer's current ray cast hit something.
    bool IsPointerOverGameObject(int pointerId = PointerEventData::kMouseLeftId) const;
    // nullptr when the pointer is not tracked (a finger that is not down).
    const PointerEventData* GetPointerData(int pointerId) const;

    // Runs only that object's handlers of that kind, with the given data: no bubbling, no ancestors.
    static bool ExecuteOn(GameObject& object, PointerEventData& data, PointerEventKind kind);

    // The selected object (a focused input field). Changing it tells the old one through IDeselectHandler.
    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object);

private:
    PointerEventData& Data(int pointerId, bool& created);
    void ProcessPointer(World& world, int pointerId, const Vector2& position, bool pressed, bool released);
    void Press(PointerEventData& data);
    void Drag(PointerEventData& data);
    void Release(PointerEventData& data);
    bool ShouldStartDrag(const PointerEventData& data) const;

    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    Ref<GameObject> selected_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    EventSystem* previous_ = nullptr;
};

} // namespace engine
