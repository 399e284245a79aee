#pragma once

#include "server/Call.h"
#include "server/Envelope.h"

namespace zereziv::server {

// The orders panel: tasks, which count the server's events, and timed orders, which run on the clock.
class TaskHandlers {
public:
    // Every configured task with status 0, 1 or 2; a claimed task lets the client drop a row whose claim
    // reply was lost.
    static Envelope OrderList(Call& call);
    static Envelope OrderReward(Call& call);
    // The player came back from the social page.
    static Envelope TaskUpdate(Call& call);
    // Open orders and those claimed today, with the seconds each has left.
    static Envelope List(Call& call);
    // type 1 is the claim after a video, which multiplies the reward by the global "orderReward".
    static Envelope ListReward(Call& call);
};

} // namespace zereziv::server
