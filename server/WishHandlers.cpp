/*
 * Serves two draws, the wish and the wheel, each with one request that shows its state and one
 * that plays it. Once a request has parsed, each handler calls Start, so that the player's rows
 * exist before Load copies the counters into a DrawState. A play then checks the wait, lets
 * TakeDraw use up a draw in that copy, picks and grants the prize, sets the next wait and writes
 * the copy back with Store. Refusals return before Store and so leave the counters as they were. A
 * forced outcome, when there is one, goes before the random pick.
 */
#include "server/WishHandlers.h"

#include "server/ReplyCode.h"
#include "server/Wallet.h"
#include "server/Wardrobe.h"
#include "server/WishSuits.h"

#include "net/messages/BackMsgRewards.h"
#include "net/messages/SendMsgRewards.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace zereziv::server {

namespace {

// The number of a piece in replies, in forced wish outcomes and in a wheel prize's itemId. It is
// also the index of "gift" in kPrizeIcons, so the two must change together.
constexpr std::int32_t kPieceReward = 3;
// Sprite names under "StaticImage/" shown on the wheel, by prize kind: the client builds a resource path
// from them, so they never come from configuration.
constexpr std::array<std::string_view, 4> kPrizeIcons = {"Diamond", "Gold", "ticket", "gift"};

// One player's counters, in the same shape for both tables. A freeDay of -1 means that no free
// draw was taken yet; nextAt is in the same seconds as the call's now.
struct DrawState {
    std::int64_t freeDay = -1;
    std::int32_t adsUsed = 0;
    std::int64_t nextAt = 0;
};

// The table name is put into the SQL text because a name cannot be a bound parameter, so callers
// must pass fixed names, here "wish" or "wheel". A player without a row gets the defaults.
DrawState Load(Db& db, std::string_view table, std::int32_t pid) {
    auto select = db.Prepare(fmt::format("SELECT free_day, ads_used, next_at FROM {} WHERE pid = ?", table));
    select.Bind(1, pid);
    if (!select.Step()) {
        return {};
    }
    return {select.Int(0), static_cast<std::int32_t>(select.Int(1)), select.Int(2)};
}

// An UPDATE changes nothing when the row is missing, so Start must have run for this player
// before.
void Store(Db& db, std::string_view table, std::int32_t pid, const DrawState& draw) {
    auto update =
        db.Prepare(fmt::format("UPDATE {} SET free_day = ?, ads_used = ?, next_at = ? WHERE pid = ?", table));
    update.Bind(1, draw.freeDay).Bind(2, draw.adsUsed).Bind(3, draw.nextAt).Bind(4, pid);
    update.Run();
}

// Seconds left to wait, never below zero: with nextAt 100 it gives 30 at time 70 and 0 at time
// 130.
std::int32_t Interval(const DrawState& draw, std::int64_t now) {
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, draw.nextAt - now));
}

// Picks an index with a chance in proportion to its weight. With weights 1 and 3 the number drawn
// is 0 to 3: 0 falls below zero at the first entry, while 1, 2 and 3 do so at the second. It needs
// at least one entry and a total above zero.
template <class Entry> std::size_t ByWeight(Rng& rng, const std::vector<Entry>& entries) {
    std::int64_t total = 0;
    for (const auto& entry : entries) {
        total += entry.weight;
    }
    std::int64_t drawn = rng.Between(0, total - 1);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        drawn -= entries[index].weight;
        if (drawn < 0) {
            return index;
        }
    }
    return entries.size() - 1;
}

// The suit's items that the player does not own yet, looked up afresh in the database. Wish needs
// the whole list, both to pick from it and to see whether its pick is the last one.
std::vector<std::int32_t> LockedPieces(Db& db, const Content& content, std::int32_t pid,
                                       const SuitJsonObject& suit) {
    std::vector<std::int32_t> locked;
    for (auto item : suit.group.itemId) {
        if (!Wardrobe::OwnsItem(db, content, pid, item)) {
            locked.push_back(item);
        }
    }
    return locked;
}

// Takes the free draw of the day, or one of the day's video draws; the refusal code when neither is left.
std::int32_t TakeDraw(DrawState& draw, std::int64_t today, std::int32_t videoDraws) {
    // The free draw goes first, so a video draw is counted only once freeDay is already today.
    // Only the caller's copy changes here; the caller has to Store it.
    if (draw.freeDay != today) {
        draw.freeDay = today;
        return ReplyCode::Ok;
    }
    if (draw.adsUsed >= videoDraws) {
        return ReplyCode::DailyLimit;
    }
    ++draw.adsUsed;
    return ReplyCode::Ok;
}

} // namespace

// OR IGNORE keeps the rows of a player who already has them, which is why handlers can call this
// on each request without resetting a draw.
void WishHandlers::Start(Db& db, const Content& content, std::int32_t pid) {
    auto wish = db.Prepare("INSERT OR IGNORE INTO wish(pid, suit_id) VALUES(?, ?)");
    wish.Bind(1, pid).Bind(2, WishSuits::Current(db, content, pid));
    wish.Run();
    auto wheel = db.Prepare("INSERT OR IGNORE INTO wheel(pid) VALUES(?)");
    wheel.Bind(1, pid);
    wheel.Run();
}

Envelope WishHandlers::WishInfo(Call& call) {
    if (!call.Read<SendMsg::WishInfo>()) {
        return call.RefuseMalformed();
    }
    auto& db = call.state.db;
    const auto& content = call.state.content;
    Start(db, call.state.content, call.pid);
    auto draw = Load(db, "wish", call.pid);
    BackMsg::WishInfo::Data data;
    data.free = draw.freeDay != call.Today();
    data.interval = Interval(draw, call.now);
    data.adLimit = call.state.config.wishAdLimit;
    data.lookCount = draw.adsUsed;
    data.suit = WishSuits::Current(db, content, call.pid);
    // When no wish suit is left, Current gives 0; if no suit is found, the reply goes out with no
    // pieces and a count of 0.
    if (const SuitJsonObject* suit = content.FindSuit(data.suit)) {
        for (auto item : suit->group.itemId) {
            bool locked = !Wardrobe::OwnsItem(db, content, call.pid, item);
            data.pieces.push_back({item, locked});
            // Counts the pieces still missing, not those owned.
            data.count += locked ? 1 : 0;
        }
    }
    return Envelope::Ok(data);
}

Envelope WishHandlers::Wish(Call& call) {
    if (!call.Read<SendMsg::Wish>()) {
        return call.RefuseMalformed();
    }
    auto& state = call.state;
    auto& db = state.db;
    const auto& config = state.config;
    Start(db, call.state.content, call.pid);
    const SuitJsonObject* suit = state.content.FindSuit(WishSuits::Current(db, state.content, call.pid));
    // Checked before TakeDraw, so a player with nothing left to wish for does not spend a draw.
    if (suit == nullptr) {
        return call.Refuse(ReplyCode::UnknownId, "every wish suit is owned");
    }
    auto draw = Load(db, "wish", call.pid);
    // With nextAt 1000 a wish is accepted from 998 on. Unlike the wheel, the wish applies the wait
    // to its free draw too.
    if (call.now < draw.nextAt - kEarlySeconds) {
        return call.Refuse(ReplyCode::NotYet, fmt::format("the next wish in {} s", draw.nextAt - call.now));
    }
    if (auto code = TakeDraw(draw, call.Today(), config.wishAdLimit); code != ReplyCode::Ok) {
        return call.Refuse(code, "no wishes left today");
    }
    auto locked = LockedPieces(db, state.content, call.pid, *suit);
    // Asked for only after the refusals above, so a refused wish leaves a forced outcome alone. A
    // forced value equal to kPieceReward asks for a piece, any other for the currency of that
    // type; without one, a chance of 0.25 wins on the numbers 0 to 249999 out of a million.
    auto forced = state.forced.Take(ForcedOutcomes::Kind::Wish);
    bool piece =
        forced ? *forced == kPieceReward
               : state.rng.Between(0, 999999) < static_cast<std::int64_t>(config.wishPieceChance * 1000000.0);
    BackMsg::Wish::Data data;
    // A suit can have all its items owned and still not be owned itself; the wish then falls
    // through to a currency, even if a piece was forced.
    if (piece && !locked.empty()) {
        auto item = locked[static_cast<std::size_t>(
            state.rng.Between(0, static_cast<std::int64_t>(locked.size()) - 1))];
        Wardrobe::GrantItem(db, state.content, call.pid, item, "wish");
        // The list was made before the grant, so a size of 1 means that the piece just given
        // completed the suit.
        if (locked.size() == 1) {
            Wardrobe::GrantSuit(db, state.content, call.pid, suit->packageId, "wish");
        }
        data.type = kPieceReward;
        data.param = item;
    } else {
        // The end iterator stands for "nothing forced". A forced type that wishRewards does not
        // hold also ends up there, and the reward is then drawn by weight.
        auto chosen = config.wishRewards.end();
        if (forced && *forced != kPieceReward) {
            chosen = std::find_if(config.wishRewards.begin(), config.wishRewards.end(),
                                  [&](const WeightedReward& reward) { return reward.type == *forced; });
        }
        const auto& reward = chosen != config.wishRewards.end()
                                 ? *chosen
                                 : config.wishRewards[ByWeight(state.rng, config.wishRewards)];
        data.type = reward.type;
        data.param = Wallet::Add(db, call.pid, reward.type, reward.amount);
    }
    // The wait runs from this draw, not from the end of the previous wait, so an early draw gains
    // nothing lasting.
    draw.nextAt = call.now + config.wishIntervalS;
    Store(db, "wish", call.pid, draw);
    auto suitRow = db.Prepare("UPDATE wish SET suit_id = ? WHERE pid = ?");
    // Worked out again after the grants: if the suit was completed above, this already stores the
    // following one, or 0 when none is left.
    suitRow.Bind(1, WishSuits::Current(db, state.content, call.pid)).Bind(2, call.pid);
    suitRow.Run();
    call.CountTask("wish");
    data.free = draw.freeDay != call.Today();
    data.interval = Interval(draw, call.now);
    data.adLimit = config.wishAdLimit;
    data.lookCount = draw.adsUsed;
    return Envelope::Ok(data);
}

Envelope WishHandlers::TurnTable(Call& call) {
    if (!call.Read<SendMsg::TurnTable>()) {
        return call.RefuseMalformed();
    }
    auto& db = call.state.db;
    Start(db, call.state.content, call.pid);
    auto draw = Load(db, "wheel", call.pid);
    BackMsg::TurnTable::Data data;
    data.free = draw.freeDay != call.Today();
    data.adLimit = kWheelAdSpins;
    data.lookCount = draw.adsUsed;
    data.interval = Interval(draw, call.now);
    const auto& prizes = call.state.config.wheelPrizes;
    for (std::size_t index = 0; index < prizes.size(); ++index) {
        // The index is the prize's id on the wheel, and DrawWheels answers with the same index, so
        // both must use wheelPrizes in the same order. An itemId picks its icon without a check
        // and has to be 0 to 3.
        data.prizes.push_back({static_cast<std::int32_t>(index),
                               std::string(kPrizeIcons[static_cast<std::size_t>(prizes[index].itemId)]),
                               prizes[index].count});
    }
    return Envelope::Ok(data);
}

Envelope WishHandlers::DrawWheels(Call& call) {
    if (!call.Read<SendMsg::DrawWheels>()) {
        return call.RefuseMalformed();
    }
    auto& state = call.state;
    auto& db = state.db;
    Start(db, call.state.content, call.pid);
    auto draw = Load(db, "wheel", call.pid);
    // Read before TakeDraw, which sets freeDay to today and would make each spin look like a video
    // spin.
    bool free = draw.freeDay != call.Today();
    if (!free && call.now < draw.nextAt - kEarlySeconds) {
        return call.Refuse(ReplyCode::NotYet, fmt::format("the next spin in {} s", draw.nextAt - call.now));
    }
    if (auto code = TakeDraw(draw, call.Today(), kWheelAdSpins); code != ReplyCode::Ok) {
        return call.Refuse(code, "no spins left today");
    }
    const auto& prizes = state.config.wheelPrizes;
    auto forced = state.forced.Take(ForcedOutcomes::Kind::WheelSlot);
    // A forced slot outside the wheel is ignored: with 8 prizes, 0 to 7 are taken, while 8 or -1
    // leads to a draw by weight.
    std::size_t slot = forced && *forced >= 0 && static_cast<std::size_t>(*forced) < prizes.size()
                           ? static_cast<std::size_t>(*forced)
                           : ByWeight(state.rng, prizes);
    const auto& prize = prizes[slot];
    BackMsg::DrawWheels::Data data;
    // The id names the slot where the wheel stops, even when the piece in it is replaced by gold
    // below.
    data.id = static_cast<std::int32_t>(slot);
    data.itemId = prize.itemId;
    data.icon = std::string(kPrizeIcons[static_cast<std::size_t>(prize.itemId)]);
    if (prize.itemId == kPieceReward) {
        if (Wardrobe::GrantItem(db, state.content, call.pid, prize.item, "wheel")) {
            data.type = kPieceReward;
            data.param = prize.item;
        } else {
            // The client's "gold instead" form: type 1 with the new gold total.
            data.type = Wallet::kGold;
            data.param = Wallet::Add(db, call.pid, Wallet::kGold, state.config.wheelDupGold);
        }
    } else {
        data.type = prize.itemId;
        data.param = Wallet::Add(db, call.pid, prize.itemId, prize.count);
    }
    // A free spin starts the wait as well, so the first video spin after it has to wait.
    draw.nextAt = call.now + state.config.wheelIntervalS;
    Store(db, "wheel", call.pid, draw);
    call.CountTask("wheel");
    data.free = draw.freeDay != call.Today();
    data.adLimit = kWheelAdSpins;
    data.lookCount = draw.adsUsed;
    data.interval = Interval(draw, call.now);
    return Envelope::Ok(data);
}

} // namespace zereziv::server
