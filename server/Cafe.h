#pragma once

#include "server/ServerState.h"

#include <cstdint>
#include <vector>

namespace zereziv::server {

// A player's cat cafe, which lives only on the server: cat coins, owned facilities (status 1 owned,
// 2 in use, at most one in use per facility type), unlocked foods and customer looks, and the meals of
// the tables. Stars are the sum of the owned facilities' stars. Bonus types of facilities in use: 1 adds
// idle income an hour, 2 raises the idle income's cap, 3 adds to every meal's earning.
class Cafe {
public:
    struct Owned {
        std::int32_t id = 0;
        std::int32_t status = 0;
    };

    // Creates the cafe from the configured start on first use.
    static void Ensure(ServerState& state, std::int32_t pid, std::int64_t now);

    static std::int32_t Money(Db& db, std::int32_t pid);
    static std::int32_t AddMoney(Db& db, std::int32_t pid, std::int64_t amount);
    static bool SpendMoney(Db& db, std::int32_t pid, std::int32_t amount);
    static std::int32_t Stars(ServerState& state, std::int32_t pid);

    // In the order they were gained.
    static std::vector<Owned> Facilities(Db& db, std::int32_t pid);
    static std::vector<std::int32_t> Foods(Db& db, std::int32_t pid);
    static std::vector<std::int32_t> Customers(Db& db, std::int32_t pid);
    // The sum of the bonuses of the facilities in use with that bonus type.
    static std::int64_t Bonus(ServerState& state, std::int32_t pid, std::int32_t bonusType);
    // A table facility of that type (7 to 12) is in use.
    static bool TableInUse(ServerState& state, std::int32_t pid, std::int32_t tableType);

    // The idle income waiting and its cap.
    static std::int32_t IncomeCap(ServerState& state, std::int32_t pid);
    static std::int32_t IncomeWaiting(ServerState& state, std::int32_t pid, std::int64_t now);
};

} // namespace zereziv::server
