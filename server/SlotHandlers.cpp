/*
 * Stores outfits and rooms in numbered slots and sells further slots. An open slot is a row in the
 * slots table, and the numbers must run from 1 without gaps, because OpenSlots counts the rows and
 * both handlers take that count as the highest open slot. Save only updates an existing row;
 * UnlockGird adds the next one after payment. With three rows, Save accepts 1 to 3 and UnlockGird
 * only 4.
 */
#include "server/SlotHandlers.h"

#include "server/ItemLists.h"
#include "server/ReplyCode.h"
#include "server/RequestRecords.h"
#include "server/Wallet.h"

#include "engine/io/json/JsonWriter.h"
#include "net/messages/BackMsgShop.h"
#include "net/messages/SendMsgShop.h"

#include <fmt/format.h>

namespace zereziv::server {

namespace {

std::int32_t OpenSlots(Db& db, std::int32_t pid, std::int32_t kind) {
    auto count = db.Prepare("SELECT COUNT(*) FROM slots WHERE pid = ? AND kind = ?");
    count.Bind(1, pid).Bind(2, kind);
    // COUNT(*) yields one row even when nothing matches, so the result of Step needs no test.
    count.Step();
    return static_cast<std::int32_t>(count.Int(0));
}

} // namespace

Envelope SlotHandlers::Save(Call& call) {
    auto request = call.Read<request::Save>();
    if (!request) {
        return call.RefuseMalformed();
    }
    if (request->type != 0 && request->type != 1) {
        return call.Refuse(ReplyCode::Malformed, "type: 0 saves an outfit, 1 a room");
    }
    if (!request->data.param2.is_null() || !request->data.param3.is_null()) {
        return call.Refuse(ReplyCode::Malformed, "data.param2 and data.param3 must be null");
    }
    std::string reason;
    const auto& content = call.state.content;
    // The text stored below is written from the list ItemLists returns, not from param1 as
    // received.
    auto list = request->type == 0 ? ItemLists::Outfit(request->data.param1, content, reason)
                                   : ItemLists::Room(request->data.param1, content, reason);
    if (!list) {
        return call.Refuse(ReplyCode::Malformed, "data.param1: " + reason);
    }
    auto& db = call.state.db;
    std::int32_t open = OpenSlots(db, call.pid, request->type);
    // Checked before the update, which would otherwise match no row and still be answered with Ok.
    if (request->id < 1 || request->id > open) {
        return call.Refuse(ReplyCode::NotYet,
                           fmt::format("slot {} is not open; slots 1 to {} are", request->id, open));
    }
    auto store =
        db.Prepare("UPDATE slots SET data = ?, saved_at = ? WHERE pid = ? AND kind = ? AND slot_id = ?");
    store.Bind(1, engine::json::WriteText(*list)).Bind(2, call.now).Bind(3, call.pid).Bind(4, request->type);
    store.Bind(5, request->id);
    store.Run();
    call.CountTask(request->type == 0 ? "save_outfit" : "save_room");
    return Envelope::Ok(BackMsg::Save::Data{request->type, request->id});
}

Envelope SlotHandlers::UnlockGird(Call& call) {
    auto request = call.Read<SendMsg::UnlockGrid>();
    if (!request) {
        return call.RefuseMalformed();
    }
    // The lookup also bounds type and id: a pair without a table row is refused before a price is
    // read.
    const UnlockGrid* row = call.state.content.Slot(request->type, request->id);
    if (row == nullptr) {
        return call.Refuse(ReplyCode::UnknownId, "no such save slot in the slot table");
    }
    auto& db = call.state.db;
    std::int32_t open = OpenSlots(db, call.pid, request->type);
    if (request->id != open + 1) {
        return call.Refuse(ReplyCode::NotYet,
                           fmt::format("slot {} is not the next slot, {}", request->id, open + 1));
    }
    // The && keeps Spend from running for the other currency. A costType that is neither diamonds
    // nor gold takes nothing.
    if (row->costType == CoinType::Diamond && !Wallet::Spend(db, call.pid, Wallet::kDiamond, row->costNum)) {
        return call.Refuse(ReplyCode::NoDiamonds, fmt::format("the slot costs {} diamonds", row->costNum));
    }
    if (row->costType == CoinType::Gold && !Wallet::Spend(db, call.pid, Wallet::kGold, row->costNum)) {
        return call.Refuse(ReplyCode::NoGold, fmt::format("the slot costs {} gold", row->costNum));
    }
    // Inserted last, so a failed payment leaves the count of open slots unchanged.
    auto insert = db.Prepare("INSERT INTO slots(pid, kind, slot_id) VALUES(?, ?, ?)");
    insert.Bind(1, call.pid).Bind(2, request->type).Bind(3, request->id);
    insert.Run();
    return Envelope::Ok(BackMsg::UnlockGrid::Data{request->type, request->id,
                                                  Wallet::Total(db, call.pid, Wallet::kGold),
                                                  Wallet::Total(db, call.pid, Wallet::kDiamond)});
}

} // namespace zereziv::server
