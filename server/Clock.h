#pragma once

#include <cstdint>

namespace zereziv::server {

// The server's only source of game time: epoch seconds. Injected so that tests move time by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t Now() const = 0;
};

} // namespace zereziv::server
