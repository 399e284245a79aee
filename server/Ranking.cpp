/*
 * Builds the weekly like ranking from the uploads and likes tables and fills in the record of a
 * single ranked player. Of and Liked each return a list already in ranking order, so an entry's
 * place is its index plus one. Record then takes one Entry from such a list and looks up the rest
 * by pid.
 */
#include "server/Ranking.h"

#include "server/DbError.h"

#include "engine/io/json/Json.h"

namespace zereziv::server {

// The week is tested in the ON clause, not in a WHERE, so a player with an upload but no likes
// that week stays in the list with 0.
std::vector<Ranking::Entry> Ranking::Of(Db& db, std::int64_t week) {
    auto select = db.Prepare("SELECT u.pid, COALESCE(SUM(l.amount), 0) AS good FROM uploads u "
                             "LEFT JOIN likes l ON l.to_pid = u.pid AND l.week = ? "
                             "GROUP BY u.pid ORDER BY good DESC, u.uploaded_at ASC, u.pid ASC");
    select.Bind(1, week);
    std::vector<Entry> entries;
    while (select.Step()) {
        entries.push_back(
            {static_cast<std::int32_t>(select.Int(0)), static_cast<std::int32_t>(select.Int(1))});
    }
    return entries;
}

// Starts from likes, so a liked player without an upload row is kept too; among equal totals the
// IS NULL term puts such players last.
std::vector<Ranking::Entry> Ranking::Liked(Db& db, std::int64_t week) {
    auto select = db.Prepare("SELECT l.to_pid, SUM(l.amount) AS good FROM likes l "
                             "LEFT JOIN uploads u ON u.pid = l.to_pid WHERE l.week = ? GROUP BY l.to_pid "
                             "ORDER BY good DESC, u.uploaded_at IS NULL, u.uploaded_at ASC, l.to_pid ASC");
    select.Bind(1, week);
    std::vector<Entry> entries;
    while (select.Step()) {
        entries.push_back(
            {static_cast<std::int32_t>(select.Int(0)), static_cast<std::int32_t>(select.Int(1))});
    }
    return entries;
}

BackMsg::LikeRank::Data::Rank Ranking::Record(Db& db, const Content& content, const Entry& entry) {
    auto select = db.Prepare("SELECT p.name, p.country, p.avatar, u.picture FROM players p "
                             "LEFT JOIN uploads u ON u.pid = p.pid WHERE p.pid = ?");
    select.Bind(1, entry.pid);
    if (!select.Step()) {
        throw DbError("a ranked player is missing");
    }
    BackMsg::LikeRank::Data::Rank rank;
    rank.pid = entry.pid;
    rank.name = select.Text(0);
    // "Unknown" is no key of the country table; the client shows "" as unknown.
    rank.country = content.IsCountry(select.Text(1)) ? select.Text(1) : "";
    rank.avatar = select.Text(2);
    rank.good = entry.likes;
    // Without an upload row the LEFT JOIN yields null here, and picture keeps its default.
    if (!select.IsNull(3)) {
        // Stored as the upload check wrote it, so the items come back with the same text.
        auto picture = engine::json::FromJson<std::vector<BodyJsonObject>>(select.Text(3));
        if (!picture) {
            throw DbError("a stored outfit is not an item list: " + picture.Error());
        }
        rank.picture = std::move(picture).Value();
    }
    return rank;
}

} // namespace zereziv::server
