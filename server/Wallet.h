#pragma once

#include "server/Db.h"

#include <cstdint>

namespace zereziv::server {

// The three currencies of the dress-up game, stored on the player: type 0 diamonds, 1 gold, 2 tickets, as
// reward texts and reward lists number them. Totals never pass the largest int32, which is what the client
// reads.
class Wallet {
public:
    static constexpr std::int32_t kDiamond = 0;
    static constexpr std::int32_t kGold = 1;
    static constexpr std::int32_t kTicket = 2;

    static std::int32_t Total(Db& db, std::int32_t pid, std::int32_t type);
    // Adds amount (at least 0) and returns the new total, held at the int32 maximum.
    static std::int32_t Add(Db& db, std::int32_t pid, std::int32_t type, std::int64_t amount);
    // Takes amount when the total covers it; false (and nothing taken) when it does not.
    static bool Spend(Db& db, std::int32_t pid, std::int32_t type, std::int32_t amount);
};

} // namespace zereziv::server
