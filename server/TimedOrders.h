#pragma once

#include "server/ServerState.h"

#include <cstdint>

namespace zereziv::server {

// Timed orders: each player holds up to the configured number at once, handed out from the templates in
// turn. An order can be claimed once its time has run; a claimed order's place is filled with the next
// template after the configured gap.
class TimedOrders {
public:
    static constexpr std::int32_t kOpen = 0;
    static constexpr std::int32_t kClaimed = 2;

    // Hands out the orders due by now.
    static void Refresh(ServerState& state, std::int32_t pid, std::int64_t now);
    // An order not yet claimed exists (the hub's timed-order marker).
    static bool AnyOpen(Db& db, std::int32_t pid);
};

} // namespace zereziv::server
