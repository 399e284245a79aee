#pragma once

#include "server/Call.h"
#include "server/Envelope.h"

namespace zereziv::server {

// The two sign-in calendars: the daily seven-day cycle and the first week of a new account.
class SignHandlers {
public:
    // type 0 the sign-in button, type 1 the doubled reward after a video (times the global "signReward").
    // Missed days do not restart the cycle. Rewards are diamonds or gold only.
    static Envelope Sign(Call& call);
    // Gives the day's two outfit items and the day's suit, if any.
    static Envelope GreenSign(Call& call);
};

} // namespace zereziv::server
