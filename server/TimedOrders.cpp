/*
 * Keeps a player's places for timed orders filled by counting rows: one count tells how many
 * places are free, another which template comes next.
 */
#include "server/TimedOrders.h"

namespace zereziv::server {

void TimedOrders::Refresh(ServerState& state, std::int32_t pid, std::int64_t now) {
    const auto& config = state.config;
    // Also keeps the modulo below from dividing by zero.
    if (config.timedOrders.empty()) {
        return;
    }
    auto& db = state.db;
    // Open orders and claimed ones still in their gap hold a place.
    auto held =
        db.Prepare("SELECT COUNT(*) FROM timed_orders WHERE pid = ? AND (status = 0 OR claimed_at + ? > ?)");
    held.Bind(1, pid).Bind(2, config.timedOrderGapS).Bind(3, now);
    held.Step();
    // With 3 active places, one open order and one claimed order still in its gap, one order is
    // missing.
    auto missing = config.timedOrdersActive - held.Int(0);
    if (missing <= 0) {
        return;
    }
    // Claimed orders count too, so the row total is the position in the turn: after 7 orders from
    // 5 templates the next index is 7 % 5 = 2. Deleting rows would shift the turn.
    auto made = db.Prepare("SELECT COUNT(*) FROM timed_orders WHERE pid = ?");
    made.Bind(1, pid);
    made.Step();
    std::int64_t next = made.Int(0);
    for (std::int64_t i = 0; i < missing; ++i, ++next) {
        auto index = static_cast<std::size_t>(next % static_cast<std::int64_t>(config.timedOrders.size()));
        auto insert = db.Prepare("INSERT INTO timed_orders(pid, template, starts_at, ends_at, status) "
                                 "VALUES(?, ?, ?, ?, 0)");
        insert.Bind(1, pid).Bind(2, static_cast<std::int64_t>(index)).Bind(3, now);
        insert.Bind(4, now + config.timedOrders[index].duration);
        insert.Run();
    }
}

bool TimedOrders::AnyOpen(Db& db, std::int32_t pid) {
    auto select = db.Prepare("SELECT 1 FROM timed_orders WHERE pid = ? AND status = 0 LIMIT 1");
    select.Bind(1, pid);
    return select.Step();
}

} // namespace zereziv::server
