/*
 * Answers the mail panel from the mails table, limiting each query to the calling player. A mail
 * moves from unclaimed to claimed, and only then can it be flagged deleted; no handler here
 * removes a row. Single and bulk claiming both go through Claim, which pays the reward and marks
 * the mail, and both then answer the wallet totals read after the payment.
 */
#include "server/MailHandlers.h"

#include "server/Mailbox.h"
#include "server/ReplyCode.h"
#include "server/RewardText.h"
#include "server/Wallet.h"

#include "net/messages/BackMsgRewards.h"
#include "net/messages/SendMsgRewards.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>

namespace zereziv::server {

namespace {

// Pays each parsed item into the wallet. A reward text that Parse gives no value for counts as an
// empty list, so nothing is added and the mail can still be claimed.
void Grant(Db& db, std::int32_t pid, std::string_view reward) {
    auto items = RewardText::Parse(reward);
    for (const auto& item : items.value_or(std::vector<RewardText::Item>{})) {
        Wallet::Add(db, pid, item.type, item.count);
    }
}

// Checks neither the owner nor the status. Callers must pass a mail they have just selected as
// this player's and unclaimed, or the reward would be paid again.
void Claim(Db& db, std::int32_t pid, std::int64_t eid, std::string_view reward) {
    Grant(db, pid, reward);
    auto update = db.Prepare("UPDATE mails SET status = 1 WHERE eid = ?");
    update.Bind(1, eid);
    update.Run();
}

} // namespace

Envelope MailHandlers::EmailList(Call& call) {
    if (!call.Read<SendMsg::EmailList>()) {
        return call.RefuseMalformed();
    }
    auto select = call.state.db.Prepare("SELECT eid, title, content, status, reward, created_at FROM mails "
                                        "WHERE pid = ? AND deleted = 0 ORDER BY eid");
    select.Bind(1, call.pid);
    BackMsg::EmailList::Data data;
    while (select.Step()) {
        // The offset is added before formatting as UTC, so the server's own time zone plays no
        // part. A mail created at 0 with an offset of 3600 shows "1970-01-01 01:00".
        auto shown = static_cast<std::time_t>(select.Int(5) + call.state.config.dayOffsetS);
        data.email.push_back({static_cast<std::int32_t>(select.Int(0)), select.Text(1), select.Text(2),
                              static_cast<std::int32_t>(select.Int(3)), select.Text(4),
                              fmt::format("{:%Y-%m-%d %H:%M}", fmt::gmtime(shown))});
    }
    return Envelope::Ok(data);
}

Envelope MailHandlers::EmailReward(Call& call) {
    auto request = call.Read<SendMsg::EmailReward>();
    if (!request) {
        return call.RefuseMalformed();
    }
    auto& db = call.state.db;
    auto select = db.Prepare("SELECT status, reward FROM mails WHERE eid = ? AND pid = ? AND deleted = 0");
    select.Bind(1, request->eid).Bind(2, call.pid);
    if (!select.Step()) {
        // A foreign, deleted or nonexistent mail gets this same answer, as the query filters on
        // all three.
        return call.Refuse(ReplyCode::UnknownId, fmt::format("mail {} is not this player's", request->eid));
    }
    if (select.Int(0) != Mailbox::kUnclaimed) {
        return call.Refuse(ReplyCode::AlreadyDone, fmt::format("mail {} is claimed", request->eid));
    }
    Claim(db, call.pid, request->eid, select.Text(1));
    return Envelope::Ok(BackMsg::EmailReward::Data{request->eid, Wallet::Total(db, call.pid, Wallet::kGold),
                                                   Wallet::Total(db, call.pid, Wallet::kDiamond),
                                                   Wallet::Total(db, call.pid, Wallet::kTicket)});
}

Envelope MailHandlers::EmailQuickGet(Call& call) {
    if (!call.Read<SendMsg::QuickGet>()) {
        return call.RefuseMalformed();
    }
    auto& db = call.state.db;
    auto select =
        db.Prepare("SELECT eid, reward FROM mails WHERE pid = ? AND deleted = 0 AND status = 0 ORDER BY eid");
    select.Bind(1, call.pid);
    // The rows are collected before the first claim because Claim changes status, which this query
    // filters on; updating while stepping could disturb the rows still to come.
    std::vector<std::pair<std::int64_t, std::string>> unclaimed;
    while (select.Step()) {
        unclaimed.emplace_back(select.Int(0), select.Text(1));
    }
    for (const auto& [eid, reward] : unclaimed) {
        Claim(db, call.pid, eid, reward);
    }
    return Envelope::Ok(BackMsg::QuickGet::Data{Wallet::Total(db, call.pid, Wallet::kGold),
                                                Wallet::Total(db, call.pid, Wallet::kDiamond),
                                                Wallet::Total(db, call.pid, Wallet::kTicket)});
}

Envelope MailHandlers::EmailQuickDel(Call& call) {
    if (!call.Read<SendMsg::QuickDel>()) {
        return call.RefuseMalformed();
    }
    // Unclaimed mails are left alone, so a reward not yet taken survives the clean-up.
    auto update = call.state.db.Prepare("UPDATE mails SET deleted = 1 WHERE pid = ? AND status = 1");
    update.Bind(1, call.pid);
    update.Run();
    return Envelope::Done();
}

} // namespace zereziv::server
