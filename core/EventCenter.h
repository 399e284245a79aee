#pragma once

#include "core/EventType.h"
#include "core/TypedEventCenter.h"

namespace zereziv {

// The dress-up game's message switch.
class EventCenter : public TypedEventCenter<EventType> {
public:
    EventCenter() = delete;
};

} // namespace zereziv
