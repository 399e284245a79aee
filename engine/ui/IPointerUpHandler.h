#pragma once

#include "engine/ui/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

// Called when the pointer that went down on the object was released, wherever it is now.
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

} // namespace engine
