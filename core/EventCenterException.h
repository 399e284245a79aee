#pragma once

#include <stdexcept>

namespace zereziv {

// A listener or broadcast whose callback type differs from the one an event holds.
class EventCenterException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace zereziv
