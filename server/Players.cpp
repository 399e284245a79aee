/*
 * Creates, loads and refreshes rows of the players table. Create draws an unused pid and stores
 * the game day along with full daily allowances, so RollOverDay has nothing to refill until a
 * later day begins. Load copies a row into a PlayerRow for the handlers and the login reply.
 */
#include "server/Players.h"

#include "server/SecureRandom.h"

#include <fmt/format.h>

#include <limits>

namespace zereziv::server {

bool Players::Exists(Db& db, std::int32_t pid) {
    auto select = db.Prepare("SELECT 1 FROM players WHERE pid = ?");
    select.Bind(1, pid);
    return select.Step();
}

std::int32_t Players::Create(Db& db, const Config& config, std::string_view country, std::int64_t now,
                             std::int64_t day) {
    std::int32_t pid = 0;
    // Draws again while the pid is taken. The upper bound is the largest 32-bit value, so the cast
    // cannot overflow.
    do {
        pid = static_cast<std::int32_t>(
            SecureRandom::Between(kLowestPid, std::numeric_limits<std::int32_t>::max()));
    } while (Exists(db, pid));

    auto insert = db.Prepare("INSERT INTO players(pid, created_at, name, avatar, country, gold, diamond, "
                             "ticket, day, videos_left, "
                             "free_likes, uploads_left) VALUES(?, ?, ?, 'head_01', ?, ?, ?, ?, ?, ?, ?, ?)");
    // The guest name uses the last four digits of the pid, padded with zeros: 123450042 becomes
    // "Guest0042". Different players can therefore share a name.
    insert.Bind(1, pid).Bind(2, now).Bind(3, fmt::format("Guest{:04d}", pid % 10000)).Bind(4, country);
    insert.Bind(5, config.startGold).Bind(6, config.startDiamond).Bind(7, config.startTicket).Bind(8, day);
    insert.Bind(9, config.videoCap).Bind(10, config.freeLikes).Bind(11, kUploadsPerDay);
    insert.Run();

    // Slot 1 of both kinds is open and empty: the hub shows its default figure and the device's default room.
    auto slots = db.Prepare("INSERT INTO slots(pid, kind, slot_id) VALUES(?, 0, 1), (?, 1, 1)");
    // The same pid is bound twice, once for the kind 0 row and once for kind 1. Leaving data out
    // keeps it null, which ReadSlots takes as a slot never saved.
    slots.Bind(1, pid).Bind(2, pid);
    slots.Run();
    return pid;
}

bool Players::RollOverDay(Db& db, const Config& config, std::int32_t pid, std::int64_t day) {
    auto select = db.Prepare("SELECT day FROM players WHERE pid = ?");
    select.Bind(1, pid);
    // An unknown player and a day that is not later both give false. With day 20 stored, a call
    // for 19 or 20 changes nothing, so a clock set back grants no second refill.
    if (!select.Step() || select.Int(0) >= day) {
        return false;
    }
    // Allowances are set to their full values, not added to, so unused ones do not carry over and
    // several missed days refill just once.
    auto update =
        db.Prepare("UPDATE players SET day = ?, videos_left = ?, gold_video_step = 0, free_likes = ?, "
                   "uploads_left = ?, feedback_today = 0 WHERE pid = ? AND day < ?");
    update.Bind(1, day).Bind(2, config.videoCap).Bind(3, config.freeLikes).Bind(4, kUploadsPerDay);
    update.Bind(5, pid).Bind(6, day);
    update.Run();
    return true;
}

std::optional<PlayerRow> Players::Load(Db& db, std::int32_t pid) {
    auto select = db.Prepare("SELECT name, avatar, country, gold, diamond, ticket, guide, modify_name, "
                             "recharge, subscribe, skip_ad, "
                             "bound_account IS NOT NULL, videos_left, gold_video_step, free_likes, "
                             "uploads_left, sign_day, sign_last, "
                             "first_day, first_last FROM players WHERE pid = ?");
    select.Bind(1, pid);
    if (!select.Step()) {
        return std::nullopt;
    }
    // Column numbers follow the SELECT list, counted from 0, so a column inserted there shifts
    // every later index. Counters are narrowed to 32 bits, while the sign-in values keep 64.
    auto number = [&](int column) { return static_cast<std::int32_t>(select.Int(column)); };
    PlayerRow row;
    row.pid = pid;
    row.name = select.Text(0);
    row.avatar = select.Text(1);
    row.country = select.Text(2);
    row.gold = number(3);
    row.diamond = number(4);
    row.ticket = number(5);
    row.guide = number(6);
    row.modifyName = number(7);
    row.recharge = number(8);
    row.subscribe = number(9);
    row.skipAd = number(10);
    row.bound = select.Int(11) != 0;
    row.videosLeft = number(12);
    row.goldVideoStep = number(13);
    row.freeLikes = number(14);
    row.uploadsLeft = number(15);
    row.signDay = select.Int(16);
    row.signLast = select.Int(17);
    row.firstDay = select.Int(18);
    row.firstLast = select.Int(19);
    return row;
}

} // namespace zereziv::server
