#pragma once

namespace engine {

// The base of every pointer handler interface; a component implements the interfaces of the events it takes.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

} // namespace engine
