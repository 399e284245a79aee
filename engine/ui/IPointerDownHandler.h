#pragma once

#include "engine/ui/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

// Called when the pointer went down on the object or a child without its own handler.
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

} // namespace engine
