/*
 * Starts a new game day for one player. RollOverDay decides whether there is anything to do, and
 * the table and task resets follow only when it says yes.
 */
#include "server/DayRollover.h"

#include "server/Players.h"
#include "server/Tasks.h"

namespace zereziv::server {

void DayRollover::Apply(ServerState& state, std::int32_t pid, std::int64_t day) {
    auto& db = state.db;
    if (!Players::RollOverDay(db, state.config, pid, day)) {
        return;
    }
    for (const char* sql :
         {"UPDATE wish SET ads_used = 0 WHERE pid = ?", "UPDATE wheel SET ads_used = 0 WHERE pid = ?",
          "UPDATE cafe SET free_ex = 0, video_ex = 0, diamond_ex = 0, offer_type = NULL, "
          "offer_diamond = NULL, offer_money = NULL WHERE pid = ?"}) {
        // A player without a row in one of these tables just updates nothing.
        auto reset = db.Prepare(sql);
        reset.Bind(1, pid);
        reset.Run();
    }
    Tasks::ResetDaily(db, state.config, pid);
}

} // namespace zereziv::server
