/*
 * Closes the weeks that ended since the last run. Apply compares the current week with the one
 * stored in meta, gathers the finished weeks that have likes, and for each writes the honours,
 * sends the reward mails and adds a journal entry. The stored week moves forward at the end, which
 * keeps later calls in the same week from paying twice.
 */
#include "server/WeekRollover.h"

#include "server/Mailbox.h"
#include "server/Ranking.h"
#include "server/RewardText.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zereziv::server {

namespace {

std::string Replaced(std::string text, std::string_view from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text cannot loop forever. The searched text must not be empty.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

void WriteHonours(Db& db, std::int64_t week, const std::vector<Ranking::Entry>& liked) {
    // With fewer than three liked players the week gets no honours at all, not a partial list.
    if (liked.size() < 3) {
        return;
    }
    for (std::size_t place = 0; place < 3; ++place) {
        // Name, country and avatar are copied from the player, so the honours keep them as they
        // were at the rollover. A player no longer in the table yields no row.
        auto insert =
            db.Prepare("INSERT OR REPLACE INTO honours(week, place, pid, name, country, avatar, good) "
                       "SELECT ?, ?, pid, name, country, avatar, ? FROM players WHERE pid = ?");
        insert.Bind(1, week).Bind(2, static_cast<std::int64_t>(place + 1)).Bind(3, liked[place].likes);
        insert.Bind(4, liked[place].pid);
        insert.Run();
    }
}

void SendTierMails(ServerState& state, std::int64_t week, const std::vector<Ranking::Entry>& liked,
                   std::int64_t now) {
    const auto& rows = state.content.LikeRewards();
    const auto& tiers = state.config.likeTiers;
    // Reward rows and configured tiers pair up by index; whatever the longer list has beyond the
    // shorter is ignored.
    for (std::size_t k = 0; k < rows.size() && k < tiers.size(); ++k) {
        const auto& row = rows[k];
        std::vector<RewardText::Item> items;
        for (auto [type, amount] :
             {std::pair{row.likedType0, row.likedRewad0}, std::pair{row.likedType1, row.likedRewad1},
              std::pair{row.likedType2, row.likedRewad2}}) {
            if (amount > 0) {
                items.push_back({type, amount});
            }
        }
        // Places count from 1, hence the place - 1 below. A tier of 4 to 10 with six liked players
        // mails places 4, 5 and 6.
        for (auto place = tiers[k].first;
             place <= tiers[k].last && place <= static_cast<std::int32_t>(liked.size()); ++place) {
            std::string text = Replaced(state.config.likeMailText, "{place}", std::to_string(place));
            text = Replaced(std::move(text), "{week}", std::to_string(GameCalendar::WeekOfYear(week)));
            Mailbox::Send(state.db, liked[static_cast<std::size_t>(place - 1)].pid,
                          state.config.likeMailTitle, text, RewardText::Format(items), now);
        }
    }
}

} // namespace

void WeekRollover::Apply(ServerState& state, std::int64_t now) {
    auto& db = state.db;
    const std::int64_t current = state.calendar.Week(now);
    auto stored = db.Prepare("SELECT value FROM meta WHERE key = 'last_week'");
    const bool known = stored.Step();
    // A first start only records the week.
    const std::int64_t last = known ? std::stoll(stored.Text(0)) : current;
    // Also covers a clock set back: the stored week stays, so weeks already closed are not closed
    // again.
    if (known && last >= current) {
        return;
    }
    // Only weeks with likes have anything to write.
    auto weeks = db.Prepare("SELECT DISTINCT week FROM likes WHERE week >= ? AND week < ? ORDER BY week");
    weeks.Bind(1, last).Bind(2, current);
    std::vector<std::int64_t> finished;
    while (weeks.Step()) {
        finished.push_back(weeks.Int(0));
    }
    for (auto week : finished) {
        auto liked = Ranking::Liked(db, week);
        WriteHonours(db, week, liked);
        SendTierMails(state, week, liked, now);
        state.journal.Add(now, "week_end", 0, "",
                          fmt::format("week {}: {} liked players", week, liked.size()));
    }
    // Comes after the mails and honours: if one of them throws, the old week is still stored and a
    // later call takes up the unfinished weeks.
    auto update = db.Prepare("INSERT INTO meta(key, value) VALUES('last_week', ?) "
                             "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    update.Bind(1, std::to_string(current));
    update.Run();
}

} // namespace zereziv::server
