#pragma once

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Raises onClick when clicked while active and interactable. Invoking onClick from code runs it regardless.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // The same as a click by the pointer.
    void Press();
};

} // namespace engine
