#pragma once

#include "engine/ui/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

// Called when the pointer went down and up on the object without a drag taking it.
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

} // namespace engine
