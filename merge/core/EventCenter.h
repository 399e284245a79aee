#pragma once

#include "core/TypedEventCenter.h"
#include "merge/core/CallBack.h"
#include "merge/core/EventType.h"

namespace zereziv::Qam_Cat {

// The merge game's message switch, apart from the dress-up game's: it lives for the whole process,
// and the merge scene's objects take their listeners with them when they go.
class EventCenter : public TypedEventCenter<EventType> {
public:
    EventCenter() = delete;
};

} // namespace zereziv::Qam_Cat
