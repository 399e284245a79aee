/*
 * Gates pointer presses: a press is recorded only while the widget is active and interactable,
 * while a release clears it in any state.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowInteraction(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    if (IsActive() && IsInteractable()) {
        pointerDown_ = true;
    }
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
    pointerDown_ = false;
}

} // namespace engine
