/*
 * Changes the calling player's account fields, each handler following the same path: read the
 * request, validate it, then update the row. Checks come before writes, so a refused request
 * leaves the account as it was. The price of a rename and the feedback limit depend on values kept
 * in the player row, which these handlers also advance. Name and feedback rules come partly from
 * the content's global settings.
 */
#include "server/ProfileHandlers.h"

#include "server/Players.h"
#include "server/ReplyCode.h"
#include "server/TextRules.h"
#include "server/Wallet.h"

#include "engine/text/Utf16.h"
#include "net/messages/BackMsgAccount.h"
#include "net/messages/SendMsgAccount.h"

#include <fmt/format.h>

namespace zereziv::server {

// Looks at the player's own binding first and at the account's owner second. Only when both are
// free is the account stored and the "bind" task counted.
Envelope ProfileHandlers::Bind(Call& call) {
    auto request = call.Read<SendMsg::Bind>();
    if (!request) {
        return call.RefuseMalformed();
    }
    // Length is measured in UTF-16 units rather than bytes, so an accented letter that takes two
    // bytes in UTF-8 counts once.
    std::size_t characters = engine::Utf16Length(request->account);
    if (request->type != 0 || characters == 0 || characters > kMaxAccountCharacters ||
        !TextRules::IsCleanUtf8(request->account)) {
        return call.Refuse(ReplyCode::Malformed,
                           "a bind names a social account of 1 to 128 printable characters "
                           "and type 0");
    }
    auto& db = call.state.db;
    auto own = db.Prepare("SELECT bound_account FROM players WHERE pid = ?");
    own.Bind(1, call.pid);
    if (own.Step() && !own.IsNull(0)) {
        // Repeating a bind that already holds succeeds without a write and without counting the
        // task again, so a client may resend it.
        if (own.Text(0) == request->account) {
            return Envelope::Ok(BackMsg::Bind::Data{false, call.pid});
        }
        return call.Refuse(ReplyCode::AlreadyBound, "this player is bound to another social account");
    }
    auto owner = db.Prepare("SELECT pid FROM players WHERE bound_account = ?");
    owner.Bind(1, request->account);
    if (owner.Step()) {
        auto other = static_cast<std::int32_t>(owner.Int(0));
        if (!call.state.config.allowBindSwitch) {
            return call.Refuse(ReplyCode::BoundElsewhere,
                               fmt::format("the social account belongs to player {}", other));
        }
        // A switch writes nothing: the reply is marked true and carries the owner's pid, while the
        // calling player stays unbound.
        call.Note("bind_switch", fmt::format("to player {}", other));
        return Envelope::Ok(BackMsg::Bind::Data{true, other});
    }
    auto bind = db.Prepare("UPDATE players SET bound_account = ? WHERE pid = ?");
    bind.Bind(1, request->account).Bind(2, call.pid);
    bind.Run();
    call.CountTask("bind");
    return Envelope::Ok(BackMsg::Bind::Data{false, call.pid});
}

Envelope ProfileHandlers::ModifyName(Call& call) {
    auto request = call.Read<SendMsg::ModifyName>();
    if (!request) {
        return call.RefuseMalformed();
    }
    std::string reason;
    // The name is checked before any gold is taken, so a refused name costs nothing. The value
    // returned here, not the request's text, is what gets stored and answered.
    auto name = TextRules::Name(request->name, call.state.content.globals(), reason);
    if (!name) {
        return call.Refuse(ReplyCode::NameRefused, reason);
    }
    auto& db = call.state.db;
    auto player = Players::Load(db, call.pid);
    // The stored flag picks the price: 0 gives a free rename, and 1 costs namePay. With namePay at
    // 100, the first rename costs 0 and the second 100.
    std::int32_t price = player->modifyName == 0 ? 0 : call.state.content.globals().namePay;
    // When Spend returns false the handler leaves before the update, so both the name and the free
    // rename are kept.
    if (!Wallet::Spend(db, call.pid, Wallet::kGold, price)) {
        return call.Refuse(ReplyCode::NoGold, fmt::format("a rename costs {} gold", price));
    }
    auto update = db.Prepare("UPDATE players SET name = ?, modify_name = 1 WHERE pid = ?");
    update.Bind(1, *name).Bind(2, call.pid);
    update.Run();
    return Envelope::Ok(BackMsg::ModifyName::Data{*name, Wallet::Total(db, call.pid, Wallet::kGold)});
}

Envelope ProfileHandlers::ModifyAvatar(Call& call) {
    auto request = call.Read<SendMsg::ModiftAvatar>();
    if (!request) {
        return call.RefuseMalformed();
    }
    // Only names the content knows reach the row, so other code can rely on the stored avatar
    // having a picture.
    if (!call.state.content.IsHead(request->avatar)) {
        return call.Refuse(ReplyCode::UnknownId, "no head picture of that name");
    }
    auto update = call.state.db.Prepare("UPDATE players SET avatar = ? WHERE pid = ?");
    update.Bind(1, request->avatar).Bind(2, call.pid);
    update.Run();
    return Envelope::Ok(BackMsg::ModifyAvatar::Data{request->avatar});
}

Envelope ProfileHandlers::ModifyCountry(Call& call) {
    auto request = call.Read<SendMsg::ModifyCountry>();
    if (!request) {
        return call.RefuseMalformed();
    }
    if (!call.state.content.IsCountry(request->country)) {
        return call.Refuse(ReplyCode::UnknownId, "not a country of the country table");
    }
    auto update = call.state.db.Prepare("UPDATE players SET country = ? WHERE pid = ?");
    update.Bind(1, request->country).Bind(2, call.pid);
    update.Run();
    return Envelope::Ok(BackMsg::ModifyCountry::Data{request->country});
}

Envelope ProfileHandlers::Feedback(Call& call) {
    auto request = call.Read<SendMsg::Feedback>();
    if (!request) {
        return call.RefuseMalformed();
    }
    auto& db = call.state.db;
    auto count = db.Prepare("SELECT feedback_today FROM players WHERE pid = ?");
    count.Bind(1, call.pid);
    // The counter holds feedbacks already accepted: at 9 the tenth still passes, at 10 the next is
    // refused. RollOverDay sets it back to 0.
    if (count.Step() && count.Int(0) >= kFeedbackPerDay) {
        return call.Refuse(ReplyCode::DailyLimit, fmt::format("{} feedbacks today already", kFeedbackPerDay));
    }
    // Trimming comes before measuring, so text made only of blanks has length 0 and is refused,
    // and outer blanks do not use up the limit. The view points into the request, which must
    // outlive it.
    std::string_view content = TextRules::Trim(request->content);
    std::size_t characters = engine::Utf16Length(content);
    auto most = static_cast<std::size_t>(call.state.content.globals().feedbackLength);
    if (characters == 0 || characters > most || !TextRules::IsUtf8(content)) {
        return call.Refuse(ReplyCode::FeedbackRefused,
                           fmt::format("feedback has {} characters, not 1 to {}", characters, most));
    }
    auto insert = db.Prepare("INSERT INTO feedback(pid, content, at) VALUES(?, ?, ?)");
    insert.Bind(1, call.pid).Bind(2, content).Bind(3, call.now);
    insert.Run();
    // Counted only after the insert, so refused feedback does not use up the day's allowance.
    auto counted = db.Prepare("UPDATE players SET feedback_today = feedback_today + 1 WHERE pid = ?");
    counted.Bind(1, call.pid);
    counted.Run();
    return Envelope::Done();
}

} // namespace zereziv::server
