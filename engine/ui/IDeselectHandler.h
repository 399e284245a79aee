#pragma once

#include "engine/ui/IEventSystemHandler.h"

namespace engine {

// Called on the selected object (a focused input field) when the selection moves elsewhere.
class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect() = 0;
};

} // namespace engine
