#pragma once

#include "server/ServerState.h"

#include <cstdint>

namespace zereziv::server {

// The end of a like week, applied at the first request after it: for each finished week in order, its
// three most liked players become its honours (a week with fewer than three liked players has none) and
// the liked players get a mail with the reward of their place's tier.
class WeekRollover {
public:
    static void Apply(ServerState& state, std::int64_t now);
};

} // namespace zereziv::server
