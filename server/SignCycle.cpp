/*
 * Turns stored sign-in progress into the state number for the client.
 */
#include "server/SignCycle.h"

namespace zereziv::server {

std::int32_t SignCycle::DailyState(std::int64_t signDay, std::int64_t signLast, std::int64_t today) {
    bool signedToday = SignedToday(signLast, today);
    // Day 7 signed earlier gives 7 % 7 + 1 = 1, so state 10; day 3 signed today gives 31.
    std::int64_t day = signedToday ? signDay : signDay % 7 + 1;
    return static_cast<std::int32_t>(day * 10 + (signedToday ? 1 : 0));
}

std::int32_t SignCycle::FirstWeekState(std::int64_t firstDay, std::int64_t firstLast, std::int64_t today) {
    // Day 7 signed today still gives 71; 0 starts the day after.
    if (firstDay == 7 && firstLast < today) {
        return 0;
    }
    return static_cast<std::int32_t>(firstLast == today ? firstDay * 10 + 1 : (firstDay + 1) * 10);
}

} // namespace zereziv::server
