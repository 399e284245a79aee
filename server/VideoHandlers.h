#pragma once

#include "server/Call.h"
#include "server/Envelope.h"

namespace zereziv::server {

// Rewards of rewarded videos that the store and the ticket panel show, and the diamond exchanges.
class VideoHandlers {
public:
    // type 0: gold by the day's video step ("advertisingGold"); type 1: tickets ("advertisingPaper").
    // Only this request spends the day's video allowance, because only its reply refreshes what the client
    // counts.
    static Envelope WatchAd(Call& call);
    // Kinds 1 and 2 give gold, 3 and 4 tickets, at the rates of the global table. The reply always carries
    // all four fields: the ticket panel stores its totals from every exchange reply.
    static Envelope Exchange(Call& call);
};

} // namespace zereziv::server
