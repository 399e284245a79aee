#pragma once

#include "server/Call.h"
#include "server/Envelope.h"

namespace zereziv::server {

// The suit shop and single outfit items.
class ShopHandlers {
public:
    // packageId is decimal text. Special suits other than the guild suit are not sold; wish-only suits only
    // while the shop lists them at a wish discount; the rate-us suit is given for nothing.
    static Envelope Buy(Call& call);
    // Unlocked by one video on the client, so free; an item owned already is answered as done.
    static Envelope UnlockItem(Call& call);
    // The wish-only suits the shop shows, with their discounts.
    static Envelope SuitDiscount(Call& call);
};

} // namespace zereziv::server
