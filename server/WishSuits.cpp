/*
 * Works out which wish-only suits a player still lacks, for the wishes and for the shop's
 * discounts. Nothing is kept between calls: ownership is read through Wardrobe each time, so a
 * grant shows in the next answer. Current walks the suits in table order, while Offers runs
 * OfferFor on each of them.
 */
#include "server/WishSuits.h"

#include "server/Wardrobe.h"

#include <algorithm>

namespace zereziv::server {

bool WishSuits::IsWishOnly(const SuitJsonObject& suit) {
    return !suit.iswish && suit.dressType != Content::kRoomSuit;
}

std::vector<WishSuits::Offer> WishSuits::Offers(Db& db, const Content& content, std::int32_t pid) {
    std::vector<Offer> offers;
    for (const auto& suit : content.Suits()) {
        if (auto offer = OfferFor(db, content, pid, suit.packageId)) {
            offers.push_back(*offer);
        }
    }
    return offers;
}

std::optional<WishSuits::Offer> WishSuits::OfferFor(Db& db, const Content& content, std::int32_t pid,
                                                    std::int32_t id) {
    const SuitJsonObject* suit = content.FindSuit(id);
    // Refusing a suit without items also keeps the division below from dividing by zero.
    if (suit == nullptr || !IsWishOnly(*suit) || suit->group.itemId.empty() ||
        Wardrobe::OwnsSuit(db, pid, id)) {
        return std::nullopt;
    }
    auto owned = static_cast<std::int32_t>(
        std::count_if(suit->group.itemId.begin(), suit->group.itemId.end(),
                      [&](std::int32_t item) { return Wardrobe::OwnsItem(db, content, pid, item); }));
    if (owned == 0) {
        return std::nullopt;
    }
    auto items = static_cast<std::int32_t>(suit->group.itemId.size());
    // Whole-number percent: 3 of 8 items give 37, and 5 of 5 give 100, cut to 90.
    return Offer{id, std::min(kMaxDiscount, 100 * owned / items), owned};
}

std::int32_t WishSuits::Current(Db& db, const Content& content, std::int32_t pid) {
    for (const auto& suit : content.Suits()) {
        if (IsWishOnly(suit) && !Wardrobe::OwnsSuit(db, pid, suit.packageId)) {
            return suit.packageId;
        }
    }
    return 0;
}

} // namespace zereziv::server
