#pragma once

#include "server/ServerState.h"

#include <cstdint>
#include <string_view>

namespace zereziv::server {

// A new guest account with everything it starts with: the starting totals, save slot 1 of each kind,
// the welcome mail, the configured tasks, the first timed orders, the wish and the wheel with their free
// draws.
class NewAccount {
public:
    // Returns the new, random pid.
    static std::int32_t Create(ServerState& state, std::string_view country, std::int64_t now);
};

} // namespace zereziv::server
