/*
 * Runs outfit uploads, likes and the weekly ranking. UpPicture keeps one upload row per player,
 * and that row is what lets others like the player in Like, which records the amount under the
 * current calendar week. LikeRank, LikeRankFind and OneRank each fetch the current week's ranking
 * anew and read one page, one player or one place from it, so places can shift between two
 * requests. Honor reads stored weeks from the honours table instead.
 */
#include "server/SocialHandlers.h"

#include "server/ItemLists.h"
#include "server/Players.h"
#include "server/Ranking.h"
#include "server/ReplyCode.h"
#include "server/Wallet.h"

#include "engine/io/json/JsonWriter.h"
#include "net/messages/BackMsgSocial.h"
#include "net/messages/SendMsgSocial.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace zereziv::server {

namespace {

bool HasUpload(Db& db, std::int32_t pid) {
    auto select = db.Prepare("SELECT 1 FROM uploads WHERE pid = ?");
    select.Bind(1, pid);
    return select.Step();
}

// Places count from 1, and 0 means not ranked: the entry at index 4 has place 5. LikeRankFind
// subtracts the 1 again before indexing.
std::int32_t PlaceOf(const std::vector<Ranking::Entry>& ranking, std::int32_t pid) {
    auto found =
        std::find_if(ranking.begin(), ranking.end(), [&](const auto& entry) { return entry.pid == pid; });
    return found == ranking.end() ? 0 : static_cast<std::int32_t>(found - ranking.begin()) + 1;
}

} // namespace

Envelope SocialHandlers::UpPicture(Call& call) {
    auto request = call.Read<SendMsg::UpPicture>();
    if (!request) {
        return call.RefuseMalformed();
    }
    auto& db = call.state.db;
    if (Players::Load(db, call.pid)->uploadsLeft <= 0) {
        return call.Refuse(ReplyCode::DailyLimit, "no uploads left today");
    }
    std::string reason;
    auto list = ItemLists::Outfit(request->data, call.state.content, reason);
    if (!list) {
        return call.Refuse(ReplyCode::Malformed, "data: " + reason);
    }
    // A repeated upload overwrites the player's row, since pid is the conflict key; it still uses
    // up one of the day's uploads.
    auto store = db.Prepare(
        "INSERT INTO uploads(pid, picture, uploaded_at) VALUES(?, ?, ?) "
        "ON CONFLICT(pid) DO UPDATE SET picture = excluded.picture, uploaded_at = excluded.uploaded_at");
    store.Bind(1, call.pid).Bind(2, engine::json::WriteText(*list)).Bind(3, call.now);
    store.Run();
    // Counted down only after the list has parsed, so a refused picture costs no upload.
    auto count = db.Prepare("UPDATE players SET uploads_left = uploads_left - 1 WHERE pid = ?");
    count.Bind(1, call.pid);
    count.Run();
    call.CountTask("upload");
    return Envelope::Ok(BackMsg::UpPicture::Data{Players::Load(db, call.pid)->uploadsLeft});
}

Envelope SocialHandlers::Like(Call& call) {
    auto request = call.Read<SendMsg::Like>();
    if (!request) {
        return call.RefuseMalformed();
    }
    if (request->ticket < 0 || request->ticket > kMaxTicketLike) {
        return call.Refuse(ReplyCode::Malformed, "ticket: 0 for a free like, else 1 to 999");
    }
    auto& db = call.state.db;
    // Tested before the own-outfit check, so a player without an upload who sends its own id gets
    // PlayerNotFound, not LikeYourself.
    if (!HasUpload(db, request->otherId)) {
        return call.Refuse(ReplyCode::PlayerNotFound,
                           fmt::format("player {} has no ranked outfit", request->otherId));
    }
    if (request->otherId == call.pid) {
        return call.Refuse(ReplyCode::LikeYourself, "a player's own outfit");
    }
    // A free like is sent as 0 but stored as 1. Tickets count one for one: 5 are spent and 5 are
    // stored.
    std::int32_t amount = request->ticket;
    if (amount == 0) {
        if (Players::Load(db, call.pid)->freeLikes <= 0) {
            return call.Refuse(ReplyCode::DailyLimit, "no free likes left today");
        }
        auto spend = db.Prepare("UPDATE players SET free_likes = free_likes - 1 WHERE pid = ?");
        spend.Bind(1, call.pid);
        spend.Run();
        amount = 1;
    } else if (!Wallet::Spend(db, call.pid, Wallet::kTicket, amount)) {
        return call.Refuse(ReplyCode::NoTickets, fmt::format("a like of {} tickets", amount));
    }
    auto like = db.Prepare("INSERT INTO likes(from_pid, to_pid, amount, week, at) VALUES(?, ?, ?, ?, ?)");
    like.Bind(1, call.pid)
        .Bind(2, request->otherId)
        .Bind(3, amount)
        .Bind(4, call.state.calendar.Week(call.now));
    like.Bind(5, call.now);
    like.Run();
    call.CountTask("like");
    // Reloaded after the spending, so the reply has the current tickets and free likes, whichever
    // of them paid.
    auto player = Players::Load(db, call.pid);
    return Envelope::Ok(BackMsg::Like::Data{player->ticket, player->freeLikes, request->otherId});
}

Envelope SocialHandlers::LikeRank(Call& call) {
    auto request = call.Read<SendMsg::LikeRank>();
    if (!request) {
        return call.RefuseMalformed();
    }
    auto& db = call.state.db;
    auto ranking = Ranking::Of(db, call.state.calendar.Week(call.now));
    auto count = static_cast<std::int32_t>(ranking.size());
    BackMsg::LikeRank::Data data;
    // Rounds up: if the page size were 10, 21 entries would give (21 + 9) / 10 = 3 pages. An empty
    // ranking still has one page, which keeps the bounds of the clamp below in order.
    data.maxPage = std::max(1, (count + Ranking::kPageSize - 1) / Ranking::kPageSize);
    // Page 0 or a negative page becomes 1, and a page too high becomes the last, so no page number
    // is refused.
    data.page = std::clamp(request->page, 1, data.maxPage);
    data.owen = PlaceOf(ranking, call.pid);
    for (auto place = (data.page - 1) * Ranking::kPageSize;
         place < std::min(count, data.page * Ranking::kPageSize); ++place) {
        data.ranks.push_back(
            Ranking::Record(db, call.state.content, ranking[static_cast<std::size_t>(place)]));
    }
    return Envelope::Ok(data);
}

Envelope SocialHandlers::LikeRankFind(Call& call) {
    auto request = call.Read<SendMsg::LikeRankFind>();
    if (!request) {
        return call.RefuseMalformed();
    }
    call.Note("find", fmt::format("pid {}", request->otherId));
    auto& db = call.state.db;
    auto ranking = Ranking::Of(db, call.state.calendar.Week(call.now));
    BackMsg::LikeRankFind::Data data;
    // A player outside the ranking is answered with Ok, with info and ranking left at their
    // defaults.
    if (auto place = PlaceOf(ranking, request->otherId); place > 0) {
        data.info = std::make_shared<BackMsg::LikeRank::Data::Rank>(
            Ranking::Record(db, call.state.content, ranking[static_cast<std::size_t>(place - 1)]));
        data.ranking = place;
    }
    return Envelope::Ok(data);
}

Envelope SocialHandlers::OneRank(Call& call) {
    auto request = call.Read<SendMsg::OneRank>();
    if (!request) {
        return call.RefuseMalformed();
    }
    auto& db = call.state.db;
    auto ranking = Ranking::Of(db, call.state.calendar.Week(call.now));
    auto count = static_cast<std::int32_t>(ranking.size());
    // One place past the end is accepted: with 8 entries, 9 gets a reply without info and 10 is
    // refused.
    if (request->ranking < 1 || request->ranking > count + 1) {
        return call.Refuse(ReplyCode::UnknownId, fmt::format("place {} of {}", request->ranking, count));
    }
    BackMsg::OneRank::Data data;
    data.ranking = request->ranking;
    if (request->ranking <= count) {
        data.info = std::make_shared<BackMsg::LikeRank::Data::Rank>(
            Ranking::Record(db, call.state.content, ranking[static_cast<std::size_t>(request->ranking - 1)]));
    }
    return Envelope::Ok(data);
}

Envelope SocialHandlers::Honor(Call& call) {
    if (!call.Read<SendMsg::Honor>()) {
        return call.RefuseMalformed();
    }
    // Only weeks with exactly three rows count. The LIMIT applies to weeks, not rows, so the
    // result has up to three times kHonourWeeks rows.
    auto select = call.state.db.Prepare(
        "SELECT week, place, pid, name, country, avatar, good FROM honours WHERE week IN "
        "(SELECT week FROM honours GROUP BY week HAVING COUNT(*) = 3 ORDER BY week DESC LIMIT ?) "
        "ORDER BY week DESC, place ASC");
    select.Bind(1, kHonourWeeks);
    std::vector<BackMsg::Honor::Data> weeks;
    std::int64_t current = -1;
    while (select.Step()) {
        // The ORDER BY keeps the rows of a week together, so a changed week number starts the next
        // block. The empty test covers the first row whatever its week.
        if (weeks.empty() || select.Int(0) != current) {
            current = select.Int(0);
            weeks.push_back({GameCalendar::WeekOfYear(current), {}});
        }
        // A country that IsCountry rejects is blanked; the row itself stays in the reply.
        std::string country = select.Text(4);
        weeks.back().info.push_back({static_cast<std::int32_t>(select.Int(2)), select.Text(3),
                                     call.state.content.IsCountry(country) ? country : "", select.Text(5), "",
                                     static_cast<std::int32_t>(select.Int(6))});
    }
    return Envelope::Ok(weeks);
}

} // namespace zereziv::server
