/*
 * Serves two requests that pay into the wallet: a watched video and a diamond exchange. Both read
 * the request, refuse bad or unaffordable ones before anything is written, then pay, count the
 * task and reply with totals read back from the database. Reading them back matters because
 * Wallet::Add may hold a total at its maximum.
 */
#include "server/VideoHandlers.h"

#include "server/Players.h"
#include "server/ReplyCode.h"
#include "server/Wallet.h"

#include "net/messages/BackMsgShop.h"
#include "net/messages/SendMsgShop.h"

#include <fmt/format.h>

#include <algorithm>

namespace zereziv::server {

Envelope VideoHandlers::WatchAd(Call& call) {
    auto request = call.Read<SendMsg::WatchAd>();
    if (!request) {
        return call.RefuseMalformed();
    }
    if (request->type != 0 && request->type != 1) {
        return call.Refuse(ReplyCode::Malformed, "type: 0 a gold video, 1 a ticket video");
    }
    auto& db = call.state.db;
    // Loaded before the update, so the reply has to subtract the video itself to match the stored
    // videos_left.
    auto player = Players::Load(db, call.pid);
    if (player->videosLeft <= 0) {
        return call.Refuse(ReplyCode::DailyLimit, "no rewarded videos left today");
    }
    const auto& globals = call.state.content.globals();
    std::int32_t step = player->goldVideoStep;
    if (request->type == 0) {
        // Steps past the end of the list keep earning its last entry: with three entries, steps 0
        // to 4 pay entries 0, 1, 2, 2, 2. The step itself goes on growing.
        auto entry =
            std::min<std::size_t>(static_cast<std::size_t>(step), globals.advertisingGold.size() - 1);
        Wallet::Add(db, call.pid, Wallet::kGold, globals.advertisingGold[entry]);
        ++step;
    } else {
        Wallet::Add(db, call.pid, Wallet::kTicket, globals.advertisingPaper);
    }
    // A ticket video also uses up one of the day's videos, but writes the gold step back
    // unchanged.
    auto update =
        db.Prepare("UPDATE players SET videos_left = videos_left - 1, gold_video_step = ? WHERE pid = ?");
    update.Bind(1, step).Bind(2, call.pid);
    update.Run();
    call.CountTask("watch_ad");
    return Envelope::Ok(BackMsg::WatchAd::Data{Wallet::Total(db, call.pid, Wallet::kGold),
                                               player->videosLeft - 1, step,
                                               Wallet::Total(db, call.pid, Wallet::kTicket)});
}

Envelope VideoHandlers::Exchange(Call& call) {
    auto request = call.Read<SendMsg::Exchange>();
    if (!request) {
        return call.RefuseMalformed();
    }
    if (request->type < 1 || request->type > 4) {
        return call.Refuse(ReplyCode::Malformed, "type: 1 to 4");
    }
    // Types 1 to 4 become indexes 0 to 3; the range check above keeps the index from going below
    // zero.
    const auto& rate = call.state.content.globals().exchange[static_cast<std::size_t>(request->type - 1)];
    auto& db = call.state.db;
    // Spending comes first, so a player short of diamonds is refused before anything has been
    // added.
    if (!Wallet::Spend(db, call.pid, Wallet::kDiamond, rate.diamond)) {
        return call.Refuse(ReplyCode::NoDiamonds,
                           fmt::format("the exchange costs {} diamonds", rate.diamond));
    }
    Wallet::Add(db, call.pid, request->type <= 2 ? Wallet::kGold : Wallet::kTicket, rate.amount);
    call.CountTask("exchange");
    return Envelope::Ok(BackMsg::Exchange::Data{Wallet::Total(db, call.pid, Wallet::kGold),
                                                Wallet::Total(db, call.pid, Wallet::kDiamond), request->type,
                                                Wallet::Total(db, call.pid, Wallet::kTicket)});
}

} // namespace zereziv::server
