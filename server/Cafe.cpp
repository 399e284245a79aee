/*
 * Keeps a player's cafe in the database and computes stars, bonuses and idle income from it.
 * Ensure has to run before the money and income methods, which throw when the cafe row is missing.
 * Idle income is not stored: it is worked out from income_since, the configured rate and the
 * facilities in use, and it starts again when a caller moves income_since forward. Facility rows
 * hold just an id and a status, while stars, types and bonuses are looked up in the content
 * tables.
 */
#include "server/Cafe.h"

#include "server/DbError.h"

#include <algorithm>
#include <limits>

namespace zereziv::server {

namespace {

constexpr std::int64_t kHour = 3600;

// Runs a query whose single parameter is the pid and whose first column is the id; the order of
// the result is the query's own.
std::vector<std::int32_t> Ids(Db& db, std::string_view sql, std::int32_t pid) {
    auto select = db.Prepare(sql);
    select.Bind(1, pid);
    std::vector<std::int32_t> ids;
    while (select.Step()) {
        ids.push_back(static_cast<std::int32_t>(select.Int(0)));
    }
    return ids;
}

} // namespace

void Cafe::Ensure(ServerState& state, std::int32_t pid, std::int64_t now) {
    auto& db = state.db;
    auto exists = db.Prepare("SELECT 1 FROM cafe WHERE pid = ?");
    exists.Bind(1, pid);
    // An existing cafe is left as it is, so later changes to the configured start do not reach it.
    if (exists.Step()) {
        return;
    }
    const auto& config = state.config;
    // Idle income counts from this moment, so a new cafe has nothing waiting.
    auto cafe = db.Prepare("INSERT INTO cafe(pid, money, income_since, day) VALUES(?, ?, ?, ?)");
    cafe.Bind(1, pid).Bind(2, config.cafeStartMoney).Bind(3, now).Bind(4, state.calendar.Day(now));
    cafe.Run();
    for (const auto& facility : config.cafeStartFacilities) {
        // OR IGNORE skips a row that would break a unique constraint instead of failing.
        auto insert =
            db.Prepare("INSERT OR IGNORE INTO cafe_facilities(pid, facility_id, status) VALUES(?, ?, ?)");
        insert.Bind(1, pid).Bind(2, facility.id).Bind(3, facility.status);
        insert.Run();
    }
    for (auto food : config.cafeStartFoods) {
        auto insert = db.Prepare("INSERT OR IGNORE INTO cafe_foods(pid, food_id) VALUES(?, ?)");
        insert.Bind(1, pid).Bind(2, food);
        insert.Run();
    }
    for (auto customer : config.cafeStartCustomers) {
        auto insert = db.Prepare("INSERT OR IGNORE INTO cafe_customers(pid, customer_id) VALUES(?, ?)");
        insert.Bind(1, pid).Bind(2, customer);
        insert.Run();
    }
}

std::int32_t Cafe::Money(Db& db, std::int32_t pid) {
    auto select = db.Prepare("SELECT money FROM cafe WHERE pid = ?");
    select.Bind(1, pid);
    if (!select.Step()) {
        throw DbError("the cafe is missing");
    }
    return static_cast<std::int32_t>(select.Int(0));
}

std::int32_t Cafe::AddMoney(Db& db, std::int32_t pid, std::int64_t amount) {
    // The sum stops at the largest 32-bit value: 2147483600 plus 100 is stored as 2147483647. A
    // negative amount counts as 0, so this method cannot take money away.
    auto update = db.Prepare("UPDATE cafe SET money = MIN(2147483647, money + ?) WHERE pid = ?");
    update.Bind(1, std::max<std::int64_t>(0, amount)).Bind(2, pid);
    update.Run();
    return Money(db, pid);
}

bool Cafe::SpendMoney(Db& db, std::int32_t pid, std::int32_t amount) {
    // A price equal to the balance is accepted and leaves 0; a higher one returns false and
    // changes nothing.
    if (Money(db, pid) < amount) {
        return false;
    }
    auto update = db.Prepare("UPDATE cafe SET money = money - ? WHERE pid = ?");
    update.Bind(1, std::max(0, amount)).Bind(2, pid);
    update.Run();
    return true;
}

std::int32_t Cafe::Stars(ServerState& state, std::int32_t pid) {
    std::int64_t stars = 0;
    for (const auto& owned : Facilities(state.db, pid)) {
        // Status plays no part here, so a facility counts whether or not it is in use. An id
        // missing from the content tables adds nothing.
        if (const Facility* facility = state.content.FindFacility(owned.id)) {
            stars += facility->star;
        }
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(stars, std::numeric_limits<std::int32_t>::max()));
}

std::vector<Cafe::Owned> Cafe::Facilities(Db& db, std::int32_t pid) {
    // Switching a status updates the row in place and keeps its rowid, so the order does not
    // change with use.
    auto select = db.Prepare("SELECT facility_id, status FROM cafe_facilities WHERE pid = ? ORDER BY rowid");
    select.Bind(1, pid);
    std::vector<Owned> owned;
    while (select.Step()) {
        owned.push_back({static_cast<std::int32_t>(select.Int(0)), static_cast<std::int32_t>(select.Int(1))});
    }
    return owned;
}

std::vector<std::int32_t> Cafe::Foods(Db& db, std::int32_t pid) {
    return Ids(db, "SELECT food_id FROM cafe_foods WHERE pid = ? ORDER BY rowid", pid);
}

std::vector<std::int32_t> Cafe::Customers(Db& db, std::int32_t pid) {
    return Ids(db, "SELECT customer_id FROM cafe_customers WHERE pid = ? ORDER BY rowid", pid);
}

std::int64_t Cafe::Bonus(ServerState& state, std::int32_t pid, std::int32_t bonusType) {
    std::int64_t bonus = 0;
    for (const auto& owned : Facilities(state.db, pid)) {
        const Facility* facility = state.content.FindFacility(owned.id);
        // Owned facilities that are not in use (status 1) give stars but no bonus.
        if (owned.status == 2 && facility != nullptr && facility->bonusType == bonusType) {
            bonus += facility->bonus;
        }
    }
    return bonus;
}

// Compares the type without checking that it belongs to a table; OrderFood tests the range itself.
bool Cafe::TableInUse(ServerState& state, std::int32_t pid, std::int32_t tableType) {
    for (const auto& owned : Facilities(state.db, pid)) {
        const Facility* facility = state.content.FindFacility(owned.id);
        if (owned.status == 2 && facility != nullptr && facility->type == tableType) {
            return true;
        }
    }
    return false;
}

std::int32_t Cafe::IncomeCap(ServerState& state, std::int32_t pid) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(state.config.cafeIncomeCap + Bonus(state, pid, 2),
                                                            std::numeric_limits<std::int32_t>::max()));
}

std::int32_t Cafe::IncomeWaiting(ServerState& state, std::int32_t pid, std::int64_t now) {
    auto select = state.db.Prepare("SELECT income_since FROM cafe WHERE pid = ?");
    select.Bind(1, pid);
    if (!select.Step()) {
        throw DbError("the cafe is missing");
    }
    // A clock that has gone back counts as no time passed, not as negative income.
    std::int64_t elapsed = std::max<std::int64_t>(0, now - select.Int(0));
    std::int64_t perHour = state.config.cafeIncomeBase + Bonus(state, pid, 1);
    std::int64_t cap = IncomeCap(state, pid);
    // Bounded before multiplying so that a long absence cannot overflow.
    std::int64_t counted = std::min<std::int64_t>(elapsed, 1000 * 24 * kHour);
    // Multiplying before dividing keeps part hours. At 120 an hour, 5400 seconds give 120 * 5400 /
    // 3600 = 180, where dividing first would give 120. With a cap of 150 the result is 150.
    return static_cast<std::int32_t>(std::min(cap, perHour * counted / kHour));
}

} // namespace zereziv::server
