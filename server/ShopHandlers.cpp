/*
 * Answers the shop's requests by checking the player's wardrobe, the content tables and the wish
 * offers, then changing wallet and wardrobe through their own classes. Buy settles whether the
 * suit is for sale before it calls Wallet::Spend, and grants the suit only after the spend
 * succeeds. UnlockItem grants without charging, and SuitDiscount only lists offers. WishSuits
 * supplies both that list and the discount Buy charges, so the two must keep coming from the same
 * class.
 */
#include "server/ShopHandlers.h"

#include "server/Players.h"
#include "server/ReplyCode.h"
#include "server/SuitPrice.h"
#include "server/Wallet.h"
#include "server/Wardrobe.h"
#include "server/WishSuits.h"

#include "net/messages/BackMsgShop.h"
#include "net/messages/SendMsgShop.h"

#include <fmt/format.h>

#include <charconv>

namespace zereziv::server {

namespace {

std::optional<std::int32_t> SuitId(std::string_view text) {
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars alone would accept "-5" and stop early at "12a"; the digit test refuses both.
    // Five digits fit an int32, so 99999 is the largest value, and "00012" reads as 12.
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string_view::npos ||
        error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

Envelope ShopHandlers::Buy(Call& call) {
    auto request = call.Read<SendMsg::Buy>();
    if (!request) {
        return call.RefuseMalformed();
    }
    auto id = SuitId(request->packageId);
    if (!id) {
        return call.Refuse(ReplyCode::Malformed, "packageId: expected decimal digits");
    }
    const auto& content = call.state.content;
    const SuitJsonObject* suit = content.FindSuit(*id);
    if (suit == nullptr) {
        return call.Refuse(ReplyCode::UnknownId, fmt::format("suit {} is not in the suit table", *id));
    }
    auto& db = call.state.db;
    if (Wardrobe::OwnsSuit(db, call.pid, *id)) {
        return call.Refuse(ReplyCode::AlreadyDone, fmt::format("suit {} is owned", *id));
    }
    const auto& globals = content.globals();
    std::int32_t price = 0;
    // For commentGet the price stays 0 and the special and wish rules are skipped. The ownership
    // check above still applies, so a player who has the suit is refused.
    if (*id != globals.commentGet) {
        if (content.IsSpecialSuit(*id) && *id != globals.guildsuitid) {
            return call.Refuse(ReplyCode::UnknownId, fmt::format("special suit {} is not sold", *id));
        }
        std::optional<std::int32_t> discount;
        if (WishSuits::IsWishOnly(*suit)) {
            // The offer is looked up for this player at purchase time, so a discount seen earlier
            // counts only while it is still offered.
            auto offer = WishSuits::OfferFor(db, content, call.pid, *id);
            if (!offer) {
                return call.Refuse(ReplyCode::UnknownId, fmt::format("wish suit {} is not offered", *id));
            }
            discount = offer->discount;
        }
        price = SuitPrice::Of(*suit, discount, Players::Load(db, call.pid)->subscribe == 1);
    }
    std::int32_t currency = suit->isDiamond ? Wallet::kDiamond : Wallet::kGold;
    if (!Wallet::Spend(db, call.pid, currency, price)) {
        return call.Refuse(suit->isDiamond ? ReplyCode::NoDiamonds : ReplyCode::NoGold,
                           fmt::format("suit {} costs {}", *id, price));
    }
    Wardrobe::GrantSuit(db, content, call.pid, *id, "shop");
    call.CountTask("buy_suit");
    // Data is filled by position, diamonds before gold. UnlockItem's record takes gold first, so
    // the two lists must not be copied from one another.
    return Envelope::Ok(BackMsg::Buy::Data{*id, Wallet::Total(db, call.pid, Wallet::kDiamond),
                                           Wallet::Total(db, call.pid, Wallet::kGold)});
}

Envelope ShopHandlers::UnlockItem(Call& call) {
    auto request = call.Read<SendMsg::UnlockItem>();
    if (!request) {
        return call.RefuseMalformed();
    }
    const auto& content = call.state.content;
    const BodyJsonObject* item = content.Item(request->zerezivId);
    // Unknown items, cat skins and items with isUnlock 1 share one refusal.
    if (item == nullptr || item->BigEquipTypeID == Content::kCatSkinCategory || item->isUnlock == 1) {
        return call.Refuse(ReplyCode::UnknownId, "not an item that a video unlocks");
    }
    auto& db = call.state.db;
    Wardrobe::GrantItem(db, content, call.pid, request->zerezivId, "video");
    return Envelope::Ok(BackMsg::UnlockItem::Data{request->zerezivId,
                                                  Wallet::Total(db, call.pid, Wallet::kGold),
                                                  Wallet::Total(db, call.pid, Wallet::kDiamond)});
}

Envelope ShopHandlers::SuitDiscount(Call& call) {
    if (!call.Read<SendMsg::WishSuit>()) {
        return call.RefuseMalformed();
    }
    BackMsg::WishSuit::Data data;
    for (const auto& offer : WishSuits::Offers(call.state.db, call.state.content, call.pid)) {
        data.shop.push_back({offer.suit, offer.discount, offer.pieceCount});
    }
    return Envelope::Ok(data);
}

} // namespace zereziv::server
