#pragma once

#include "engine/ui/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

// Called when a pointer pressed on the object moved beyond the drag threshold.
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

} // namespace engine
