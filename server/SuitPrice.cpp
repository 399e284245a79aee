/*
 * Picks one price by precedence: wish discount, then subscriber price, then reduced or list price.
 */
#include "server/SuitPrice.h"

#include "server/Content.h"

namespace zereziv::server {

std::int32_t SuitPrice::Discounted(std::int32_t price, std::int32_t discount) {
    // Each step rounded to single precision, as the client computes it.
    const float share = static_cast<float>(100 - discount) / 100.0f;
    // The cast below cuts the fraction: price 99 at discount 30 gives about 69.3 and charges 69.
    const float charged = share * static_cast<float>(price);
    return static_cast<std::int32_t>(charged);
}

std::int32_t SuitPrice::Of(const SuitJsonObject& suit, std::optional<std::int32_t> wishDiscount,
                           bool subscriber) {
    if (wishDiscount) {
        return Discounted(suit.price, *wishDiscount);
    }
    if (subscriber) {
        return suit.packageId == Content::kFreeSuit ? 0 : suit.discountPrice;
    }
    // Zero means that the suit has no reduced price.
    return suit.pricereduction != 0 ? suit.pricereduction : suit.price;
}

} // namespace zereziv::server
