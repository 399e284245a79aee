#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class Graphic;

// The base of the widgets that take pointer input. A widget that is not interactable (itself, or through a
// group fader above it) ignores the pointer but is still hit and blocks what lies beneath.
class Selectable : public MonoBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;

    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnDisable() override { pointerDown_ = false; }

private:
    bool pointerDown_ = false;
};

} // namespace engine
