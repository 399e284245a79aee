#pragma once

#include "server/Content.h"
#include "server/Db.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zereziv::server {

// Suits that only wishes sell (iswish false, outfit suits). Wishes win their items one by one; the shop
// then offers such a suit at a discount that grows with the items owned.
class WishSuits {
public:
    struct Offer {
        std::int32_t suit = 0;
        std::int32_t discount = 0;
        std::int32_t pieceCount = 0;
    };
    static constexpr std::int32_t kMaxDiscount = 90;

    static bool IsWishOnly(const SuitJsonObject& suit);
    // Every wish-only suit not owned of which at least one item is owned, in table order.
    static std::vector<Offer> Offers(Db& db, const Content& content, std::int32_t pid);
    static std::optional<Offer> OfferFor(Db& db, const Content& content, std::int32_t pid, std::int32_t suit);
    // The suit that wishes work towards: the first wish-only suit in table order not owned; 0 when none.
    static std::int32_t Current(Db& db, const Content& content, std::int32_t pid);
};

} // namespace zereziv::server
