/*
 * Takes a purchase from an order to its credit, and records subscription changes. CreateOrder
 * stores an open order for an offer of the store table; Notify later matches a transaction to that
 * order, closes it, and pays out. The transaction id stored on the order is what lets a repeated
 * Notify be recognised and answered without paying twice. A player's recharge flag links the two:
 * it closes the first-purchase offer and limits the bonus suit to one purchase. Subscribe works
 * apart from orders.
 */
#include "server/PurchaseHandlers.h"

#include "server/Players.h"
#include "server/ReplyCode.h"
#include "server/Wallet.h"
#include "server/Wardrobe.h"

#include "engine/text/Utf16.h"
#include "net/messages/BackMsgShop.h"
#include "net/messages/SendMsgShop.h"

#include <fmt/format.h>

#include <algorithm>

namespace zereziv::server {

namespace {

constexpr std::int32_t kFirstPurchaseOffer = 0;
constexpr std::int32_t kStoreOffer = 1;
// Compared with the type of a store row, unlike the two values above, which are compared with the
// type in the request; the shared 0 means different things.
constexpr std::int32_t kAdRemoval = 0;

// Builds the reply with current balances and no bonus; Notify overwrites recharge and suitId when
// the purchase is the player's first.
BackMsg::Notify::Data Totals(Db& db, std::int32_t pid, std::int32_t id) {
    return {id, Wallet::Total(db, pid, Wallet::kDiamond), Wallet::Total(db, pid, Wallet::kTicket), 0, 0};
}

} // namespace

Envelope PurchaseHandlers::CreateOrder(Call& call) {
    auto request = call.Read<SendMsg::CreateOrder>();
    if (!request) {
        return call.RefuseMalformed();
    }
    if (request->type != kFirstPurchaseOffer && request->type != kStoreOffer) {
        return call.Refuse(ReplyCode::Malformed, "type: 0 the first-purchase offer, 1 the store");
    }
    const Pay* pay = call.state.content.FindPay(request->id);
    if (pay == nullptr) {
        return call.Refuse(ReplyCode::UnknownId,
                           fmt::format("offer {} is not in the store table", request->id));
    }
    auto& db = call.state.db;
    // The offer needs both a row flagged isfirst and a player without a credited purchase. A store
    // order skips this test, even for a flagged row.
    if (request->type == kFirstPurchaseOffer &&
        (!pay->isfirst || Players::Load(db, call.pid)->recharge != 0)) {
        return call.Refuse(ReplyCode::OfferGone,
                           "the first-purchase offer is used or does not hold this row");
    }
    auto last = db.Prepare("SELECT MAX(order_id) FROM orders");
    last.Step();
    // MAX gives null on an empty table, and numbering then starts at kFirstOrderId. Otherwise it
    // is one above the highest stored id, but never below that start: a highest id of
    // kFirstOrderId + 4 gives kFirstOrderId + 5.
    std::int64_t orderId = last.IsNull(0) ? kFirstOrderId : std::max(kFirstOrderId, last.Int(0) + 1);
    auto insert = db.Prepare("INSERT INTO orders(order_id, pid, pay_id, type, created_at, state) "
                             "VALUES(?, ?, ?, ?, ?, 'created')");
    insert.Bind(1, orderId).Bind(2, call.pid).Bind(3, request->id).Bind(4, request->type).Bind(5, call.now);
    insert.Run();
    return Envelope::Ok(BackMsg::CreateOrder::Data{orderId, request->id});
}

Envelope PurchaseHandlers::Notify(Call& call) {
    auto request = call.Read<SendMsg::Notify>();
    if (!request) {
        return call.RefuseMalformed();
    }
    std::size_t characters = engine::Utf16Length(request->transactId);
    if (characters == 0 || characters > kMaxTransactCharacters) {
        return call.Refuse(ReplyCode::Malformed, "transactId: 1 to 128 characters");
    }
    auto& db = call.state.db;
    // This lookup must precede the check for an open order: a credited order is no longer
    // "created", so a resent notification would otherwise be refused instead of answered.
    auto credited = db.Prepare("SELECT pid FROM orders WHERE transact_id = ?");
    credited.Bind(1, request->transactId);
    if (credited.Step()) {
        if (credited.Int(0) != call.pid) {
            return call.Refuse(ReplyCode::OrderInvalid, "the transaction was credited to another player");
        }
        call.Note("purchase_replay", fmt::format("order {}", request->orderId));
        // A replay carries current balances but leaves recharge and suitId at 0, even if the
        // original purchase granted the suit.
        return Envelope::Ok(Totals(db, call.pid, request->id));
    }
    auto order = db.Prepare("SELECT pay_id, state FROM orders WHERE order_id = ? AND pid = ?");
    order.Bind(1, request->orderId).Bind(2, call.pid);
    // Step is tested first because the columns can be read only when a row was found. The offer
    // must also match the one ordered, so an order for one row cannot be credited as another.
    if (!order.Step() || order.Text(1) != "created" || order.Int(0) != request->id) {
        return call.Refuse(ReplyCode::OrderInvalid,
                           fmt::format("order {} is not an open order of this player for offer {}",
                                       request->orderId, request->id));
    }
    // Looked up again because the order may have been stored under an earlier store table.
    // Refusing here leaves the order open, as nothing has been written yet.
    const Pay* pay = call.state.content.FindPay(request->id);
    if (pay == nullptr) {
        return call.Refuse(ReplyCode::OrderInvalid,
                           fmt::format("offer {} left the store table", request->id));
    }
    // Storing both values closes two paths: the same transaction is found as a replay, and the
    // same order with a new transaction fails the "created" test.
    auto mark = db.Prepare(
        "UPDATE orders SET state = 'credited', transact_id = ?, credited_at = ? WHERE order_id = ?");
    mark.Bind(1, request->transactId).Bind(2, call.now).Bind(3, request->orderId);
    mark.Run();
    // Ad removal only sets a flag, and the row's diamond and support amounts are not paid. Other
    // types pay both, with support going to tickets.
    if (pay->type == kAdRemoval) {
        auto update = db.Prepare("UPDATE players SET skip_ad = 1 WHERE pid = ?");
        update.Bind(1, call.pid);
        update.Run();
    } else {
        Wallet::Add(db, call.pid, Wallet::kDiamond, pay->diamond);
        Wallet::Add(db, call.pid, Wallet::kTicket, pay->support);
    }
    // Read after the credits so that the reply shows the new balances.
    BackMsg::Notify::Data data = Totals(db, call.pid, request->id);
    // The first credited purchase of any kind earns the suit, ad removal and ordinary store orders
    // included. Setting recharge to 1 keeps later purchases from entering this branch.
    if (Players::Load(db, call.pid)->recharge == 0) {
        auto first = db.Prepare("UPDATE players SET recharge = 1 WHERE pid = ?");
        first.Bind(1, call.pid);
        first.Run();
        Wardrobe::GrantSuit(db, call.state.content, call.pid, Content::kFirstPurchaseSuit, "first_purchase");
        data.recharge = 1;
        data.suitId = Content::kFirstPurchaseSuit;
    }
    call.Note("purchase", fmt::format("order {} offer {} credited", request->orderId, request->id));
    return Envelope::Ok(data);
}

Envelope PurchaseHandlers::Subscribe(Call& call) {
    auto request = call.Read<SendMsg::Subscribe>();
    if (!request) {
        return call.RefuseMalformed();
    }
    if (request->subscribe != 0 && request->subscribe != 1) {
        return call.Refuse(ReplyCode::Malformed, "subscribe: 0 or 1");
    }
    auto& db = call.state.db;
    auto update = db.Prepare("UPDATE players SET subscribe = ? WHERE pid = ?");
    update.Bind(1, request->subscribe).Bind(2, call.pid);
    update.Run();
    // Each accepted request adds a log row, even when the value did not change, while the player
    // row keeps only the latest value.
    auto log = db.Prepare("INSERT INTO subscription_log(pid, at, value) VALUES(?, ?, ?)");
    log.Bind(1, call.pid).Bind(2, call.now).Bind(3, request->subscribe);
    log.Run();
    // Stays 0 when the player unsubscribes or GrantSuit returns false.
    std::int32_t suit = 0;
    // Naming a suit the player owns makes the client stop before it applies the subscription.
    if (request->subscribe == 1 &&
        Wardrobe::GrantSuit(db, call.state.content, call.pid, Content::kSubscriberSuit, "subscription")) {
        suit = Content::kSubscriberSuit;
    }
    return Envelope::Ok(BackMsg::Subscribe::Data{request->subscribe, suit, 0});
}

} // namespace zereziv::server
