#pragma once

#include "server/Call.h"
#include "server/Envelope.h"

namespace zereziv::server {

// The save slots of outfits (type 0) and rooms (type 1). A player's slots of a kind are 1..U, U at most
// the rows of that kind in "bag_unlock"; slot 1 is open from the start.
class SlotHandlers {
public:
    // Stores the item list as the slot's content and echoes type and id as received.
    static Envelope Save(Call& call);
    // Opens slot U + 1, the only one the game offers, at the price of its table row.
    static Envelope UnlockGird(Call& call);
};

} // namespace zereziv::server
