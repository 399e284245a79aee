#pragma once

#include "engine/ui/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

// Called when a dragging pointer was released over the object.
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

} // namespace engine
