#pragma once

#include "server/Config.h"
#include "server/Db.h"

#include <cstdint>
#include <string_view>

namespace zereziv::server {

// The players' progress on the configured tasks: status 0 in progress, 1 reached and not claimed,
// 2 claimed. A task joins a player's list the first time its progress is asked for, so a task added to
// the configuration later reaches existing players too.
class Tasks {
public:
    static constexpr std::int32_t kRunning = 0;
    static constexpr std::int32_t kReached = 1;
    static constexpr std::int32_t kClaimed = 2;

    struct Progress {
        std::int32_t progress = 0;
        std::int32_t status = kRunning;
    };

    // Rows at progress 0 for every configured task the player lacks.
    static void Start(Db& db, const Config& config, std::int32_t pid);
    // One more occurrence of a server event for every unclaimed task that counts it.
    static void Count(Db& db, const Config& config, std::int32_t pid, std::string_view event);
    // Daily tasks begin again on a new day.
    static void ResetDaily(Db& db, const Config& config, std::int32_t pid);
    static Progress Of(Db& db, std::int32_t pid, std::int32_t task);
    static void SetStatus(Db& db, std::int32_t pid, std::int32_t task, std::int32_t status);
    // A task reached and not yet claimed exists (the hub's task marker).
    static bool AnyReached(Db& db, std::int32_t pid);
};

} // namespace zereziv::server
