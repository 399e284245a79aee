#pragma once

#include <cstdint>

namespace zereziv::server {

// The two sign-in calendars as the client reads them: a state d * 10 + s, d the day of the cycle and
// s 1 when today is signed.
class SignCycle {
public:
    // The 7-day daily sign-in: signDay is the last cycle day signed (0 none), signLast the game day it
    // was signed on. Missed days do not restart the cycle.
    static bool SignedToday(std::int64_t signLast, std::int64_t today) { return signLast == today; }
    static std::int32_t DailyState(std::int64_t signDay, std::int64_t signLast, std::int64_t today);
    // The first-week sign-in: firstDay days signed so far (0..7); 0 once the week is over.
    static std::int32_t FirstWeekState(std::int64_t firstDay, std::int64_t firstLast, std::int64_t today);
};

} // namespace zereziv::server
