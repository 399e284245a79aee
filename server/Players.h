#pragma once

#include "server/Config.h"
#include "server/Db.h"
#include "server/PlayerRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zereziv::server {

// Accounts in the database; every call runs inside the request's transaction.
class Players {
public:
    // Player ids are drawn at random from this range, never in sequence and never twice.
    static constexpr std::int32_t kLowestPid = 100000000;
    // Outfit uploads a day; the client always shows "/5".
    static constexpr std::int32_t kUploadsPerDay = 5;

    static bool Exists(Db& db, std::int32_t pid);
    // A new guest account with the starting totals and save slot 1 of each kind open; returns its pid.
    static std::int32_t Create(Db& db, const Config& config, std::string_view country, std::int64_t now,
                               std::int64_t day);
    // The first request of a new game day refills the daily allowances; true when the day turned.
    static bool RollOverDay(Db& db, const Config& config, std::int32_t pid, std::int64_t day);
    static std::optional<PlayerRow> Load(Db& db, std::int32_t pid);
};

} // namespace zereziv::server
