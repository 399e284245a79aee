/*
 * Hands out the rewards of the two sign-in calendars and advances the stored progress. Both
 * methods load the player, refuse if today is signed already, take the next day's row from the
 * content tables, give the reward, and then write the day and the date to the players row. That
 * date is what refuses a second request on the same game day, so reward and update belong
 * together.
 */
#include "server/SignHandlers.h"

#include "server/Players.h"
#include "server/ReplyCode.h"
#include "server/SignCycle.h"
#include "server/Wallet.h"
#include "server/Wardrobe.h"

#include "net/messages/BackMsgRewards.h"
#include "net/messages/SendMsgRewards.h"

namespace zereziv::server {

Envelope SignHandlers::Sign(Call& call) {
    auto request = call.Read<SendMsg::Sign>();
    if (!request) {
        return call.RefuseMalformed();
    }
    if (request->type != 0 && request->type != 1) {
        return call.Refuse(ReplyCode::Malformed,
                           "type: 0 the daily sign-in, 1 the doubled one after a video");
    }
    auto& db = call.state.db;
    auto player = Players::Load(db, call.pid);
    const std::int64_t today = call.Today();
    if (SignCycle::SignedToday(player->signLast, today)) {
        return call.Refuse(ReplyCode::AlreadyDone, "signed in today already");
    }
    // The same step as in SignCycle::DailyState: 0 gives 1, 6 gives 7 and 7 wraps to 1. The two
    // must agree, or the client is shown a different day than it is paid for.
    auto day = static_cast<std::int32_t>(player->signDay % 7 + 1);
    const auto& row = call.state.content.SignDay(day);
    // Widened to 64 bits before the multiplication, so the product is not limited to int32.
    std::int64_t amount = static_cast<std::int64_t>(row.rewardNum) *
                          (request->type == 1 ? call.state.content.globals().signReward : 1);
    std::int32_t currency = row.rewardType == 0 ? Wallet::kDiamond : Wallet::kGold;
    std::int32_t total = Wallet::Add(db, call.pid, currency, amount);
    auto update = db.Prepare("UPDATE players SET sign_day = ?, sign_last = ? WHERE pid = ?");
    update.Bind(1, day).Bind(2, today).Bind(3, call.pid);
    update.Run();
    call.CountTask("sign");
    return Envelope::Ok(BackMsg::Sign::Data{call.state.calendar.SecondsToNextDay(call.now), day * 10 + 1,
                                            row.rewardType, total});
}

Envelope SignHandlers::GreenSign(Call& call) {
    if (!call.Read<SendMsg::GreenSign>()) {
        return call.RefuseMalformed();
    }
    auto& db = call.state.db;
    const auto& content = call.state.content;
    auto player = Players::Load(db, call.pid);
    const std::int64_t today = call.Today();
    // Unlike the daily cycle this one does not wrap: once day 7 is signed it stays refused.
    if (player->firstLast == today || player->firstDay >= 7) {
        return call.Refuse(ReplyCode::AlreadyDone, "the first-week sign-in is done for today or for good");
    }
    auto day = static_cast<std::int32_t>(player->firstDay + 1);
    const auto& row = content.FirstWeekDay(day);
    BackMsg::GreenSign::Data data;
    data.firstSign = day * 10 + 1;
    for (auto item : {row.signreward01, row.signreward02}) {
        Wardrobe::GrantItem(db, content, call.pid, item, "first_week");
        data.piece.push_back(item);
    }
    // data.suit is filled only when GrantSuit returns true; otherwise it keeps its default.
    if (row.suitId > 0 && Wardrobe::GrantSuit(db, content, call.pid, row.suitId, "first_week")) {
        data.suit = row.suitId;
    }
    auto update = db.Prepare("UPDATE players SET first_day = ?, first_last = ? WHERE pid = ?");
    update.Bind(1, day).Bind(2, today).Bind(3, call.pid);
    update.Run();
    return Envelope::Ok(data);
}

} // namespace zereziv::server
