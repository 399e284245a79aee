#pragma once

#include "server/ServerState.h"

#include <cstdint>

namespace zereziv::server {

// What a new game day gives back, applied at a player's first request of the day: videos, likes, uploads
// and feedback allowances, advert wishes and spins, the cafe's exchange offers, and the daily tasks.
class DayRollover {
public:
    static void Apply(ServerState& state, std::int32_t pid, std::int64_t day);
};

} // namespace zereziv::server
