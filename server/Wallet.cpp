/*
 * Reads and changes currency totals held as columns of the players row.
 */
#include "server/Wallet.h"

#include "server/DbError.h"

#include <fmt/format.h>

#include <string_view>

namespace zereziv::server {

namespace {

// Column names cannot be bound as SQL parameters, so they are formatted into the statement. Only
// these three fixed names can get there; another type throws.
std::string_view Column(std::int32_t type) {
    switch (type) {
    case Wallet::kDiamond:
        return "diamond";
    case Wallet::kGold:
        return "gold";
    case Wallet::kTicket:
        return "ticket";
    default:
        throw DbError(fmt::format("no currency of type {}", type));
    }
}

} // namespace

std::int32_t Wallet::Total(Db& db, std::int32_t pid, std::int32_t type) {
    auto select = db.Prepare(fmt::format("SELECT {} FROM players WHERE pid = ?", Column(type)));
    select.Bind(1, pid);
    if (!select.Step()) {
        throw DbError(fmt::format("player {} is missing", pid));
    }
    return static_cast<std::int32_t>(select.Int(0));
}

std::int32_t Wallet::Add(Db& db, std::int32_t pid, std::int32_t type, std::int64_t amount) {
    auto column = Column(type);
    auto update =
        db.Prepare(fmt::format("UPDATE players SET {0} = MIN(2147483647, {0} + ?) WHERE pid = ?", column));
    update.Bind(1, amount < 0 ? 0 : amount).Bind(2, pid);
    update.Run();
    return Total(db, pid, type);
}

bool Wallet::Spend(Db& db, std::int32_t pid, std::int32_t type, std::int32_t amount) {
    // A price of zero or less succeeds without touching the database.
    if (amount <= 0) {
        return true;
    }
    if (Total(db, pid, type) < amount) {
        return false;
    }
    // Does not check the total again, so nothing may change it between the read above and this
    // update.
    auto update = db.Prepare(fmt::format("UPDATE players SET {0} = {0} - ? WHERE pid = ?", Column(type)));
    update.Bind(1, amount).Bind(2, pid);
    update.Run();
    return true;
}

} // namespace zereziv::server
