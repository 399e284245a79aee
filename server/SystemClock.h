#pragma once

#include "server/Clock.h"

namespace zereziv::server {

// The wall clock.
class SystemClock final : public Clock {
public:
    std::int64_t Now() const override;
};

} // namespace zereziv::server
