#include "server/LoginView.h"

#include "server/DbError.h"
#include "server/Players.h"
#include "server/ReplyRecords.h"
#include "server/SignCycle.h"
#include "server/WishSuits.h"

#include "engine/io/json/Json.h"
#include "net/messages/BackMsgLogin.h"

#include <array>
#include <memory>
#include <vector>

namespace zereziv::server {

namespace {

// Owned ids joined by "#", "" for none: the client splits the text and an empty piece would break it.
std::string JoinedIds(Db& db, std::string_view sql, std::int32_t pid) {
    auto select = db.Prepare(sql);
    select.Bind(1, pid);
    std::string joined;
    while (select.Step()) {
        if (!joined.empty()) {
            joined += '#';
        }
        joined += std::to_string(select.Int(0));
    }
    return joined;
}

// Unlocked slots of both kinds (0 outfits, 1 rooms), ids ascending; data stays null for a slot never saved.
std::array<std::vector<reply::Slot>, 2> ReadSlots(Db& db, std::int32_t pid) {
    std::array<std::vector<reply::Slot>, 2> slots;
    auto select = db.Prepare("SELECT kind, slot_id, data FROM slots WHERE pid = ? ORDER BY kind, slot_id");
    select.Bind(1, pid);
    while (select.Step()) {
        reply::Slot slot;
        slot.id = static_cast<std::int32_t>(select.Int(1));
        if (!select.IsNull(2)) {
            auto stored = std::make_shared<reply::SlotData>();
            std::string error;
            if (!engine::json::ParseText(select.Text(2), stored->param1, error)) {
                throw DbError("stored slot content is not JSON: " + error);
            }
            slot.data = std::move(stored);
        }
        slots[select.Int(0) == 0 ? 0 : 1].push_back(std::move(slot));
    }
    return slots;
}

} // namespace

nlohmann::ordered_json LoginView::Build(Call& call, std::int32_t pid, std::string token) {
    auto& db = call.state.db;
    auto player = Players::Load(db, pid);
    if (!player) {
        throw DbError("the player vanished during its login");
    }
    const std::int64_t today = call.Today();
    BackMsg::Login::Data data;
    data.name = player->name;
    data.avatar = player->avatar;
    data.token = std::move(token);
    data.country = player->country;
    data.diamond = player->diamond;
    data.gold = player->gold;
    data.guide = player->guide;
    data.pid = pid;
    // Items of owned suits are never single items, so this lists each item once.
    data.piece = JoinedIds(db, "SELECT item_id FROM owned_items WHERE pid = ? ORDER BY item_id", pid);
    data.sign = SignCycle::DailyState(player->signDay, player->signLast, today);
    data.signTime = call.state.calendar.SecondsToNextDay(call.now);
    data.suit = JoinedIds(db, "SELECT suit_id FROM owned_suits WHERE pid = ? ORDER BY suit_id", pid);
    data.notice = call.state.config.notice;
    data.modifyName = player->modifyName;
    data.ticket = player->ticket;
    data.recharge = player->recharge;
    data.likeCount = player->freeLikes;
    data.upCount = player->uploadsLeft;
    data.subscribe = player->subscribe;
    data.lookCount = player->videosLeft;
    data.lookAdCount = player->goldVideoStep;
    data.firstSign = SignCycle::FirstWeekState(player->firstDay, player->firstLast, today);
    data.bind = player->bound;
    data.skipAd = player->skipAd;
    // The hub shows the wish button while a wish-only suit is left to win.
    data.wish = WishSuits::Current(db, call.state.content, pid) != 0;
    auto slots = ReadSlots(db, pid);
    nlohmann::ordered_json tree = engine::json::ToJsonValue(data);
    // In place of the record's empty lists, so the keys keep the record's order.
    tree.at("role") = engine::json::ToJsonValue(slots[0]);
    tree.at("room") = engine::json::ToJsonValue(slots[1]);
    return tree;
}

} // namespace zereziv::server
