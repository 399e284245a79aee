#pragma once

#include <string>

namespace zereziv::cafe {

class Notifier;

// A handler on the cafe's bus: it acts on the commands it registered for and ignores any other.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Excute(const Notifier& notifier) = 0;
    // The handler's class name, for the bus's log lines.
    virtual std::string HandlerName() const = 0;
};

} // namespace zereziv::cafe
