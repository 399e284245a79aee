#pragma once

#include "server/ContentRows.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zereziv::server {

// The tuning values of table "global" that the server's rules read, parsed as the game parses them.
struct GlobalValues {
    // The diamonds asked and the amount given by one exchange.
    struct Rate {
        std::int32_t diamond = 0;
        std::int32_t amount = 0;
    };

    // Gold of the n-th gold video of a day ("advertisingGold", a comma list; the last entry repeats).
    std::vector<std::int32_t> advertisingGold;
    // Tickets of a ticket video.
    std::int32_t advertisingPaper = 0;
    // Exchange kinds 1 and 2 give gold, 3 and 4 tickets ("exchange1", "exchange2", "exchangePaper01",
    // "exchangePaper02", each "diamonds#amount").
    std::array<Rate, 4> exchange{};
    // Multipliers of rewards claimed after a video: sign-in, timed orders, cafe income.
    std::int32_t signReward = 0;
    std::int32_t orderReward = 0;
    std::int32_t hangUpIncome = 0;
    // Seconds a cafe customer eats after the food is made.
    std::int32_t mealTime = 0;
    // Gold price of every rename after the first; name length bounds in characters.
    std::int32_t namePay = 0;
    std::int32_t nameCharacter1 = 0;
    std::int32_t nameCharacter2 = 0;
    std::int32_t feedbackLength = 0;
    // The suit given for rating the game, and the one special suit that is still sold.
    std::int32_t commentGet = 0;
    std::int32_t guildsuitid = 0;

    // Throws StartupError naming the key that is missing or does not parse.
    static GlobalValues From(const std::vector<Global>& rows);
};

} // namespace zereziv::server
