#pragma once

#include "server/Call.h"
#include "server/Envelope.h"

namespace zereziv::server {

// Requests with little or no state: advert reports and the paths the game has but never sends.
class SmallHandlers {
public:
    // Body null: an interstitial was shown; {"type":1}: the cafe's advert reception. Counted per day.
    static Envelope Report(Call& call);
    // "/#" and "/friend/list": no request record and nothing to do.
    static Envelope Nothing(Call& call);
    // "/restaurant/payFood": the table kind as sent; no state changes.
    static Envelope PayFood(Call& call);
};

} // namespace zereziv::server
