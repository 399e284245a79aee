#pragma once

#include "server/Call.h"
#include "server/Envelope.h"

namespace zereziv::server {

// The cat cafe. Its state lives only here; the client keeps nothing between visits. Every currency in
// the replies is a total: money the cat coins, star the stars, diamond the dress-up game's diamonds.
class CafeHandlers {
public:
    // At most this many unpaid meals wait on one table; older ones are dropped.
    static constexpr int kMealsPerTable = 20;
    static constexpr std::int64_t kEarlySeconds = 2;

    // Never refused for a valid session: the floor cannot start without it.
    static Envelope BarInfo(Call& call);
    static Envelope Income(Call& call);
    // type 1 after a video: the income times the global "hangUpIncome".
    static Envelope GetIncome(Call& call);
    // Never sent by the game: answers the cat-coin total and changes nothing.
    static Envelope Food(Call& call);
    // type 0 a facility, 1 a food; each needs its stars and costs its price.
    static Envelope Unlock(Call& call);
    // Puts an owned facility in use in place of the one of its type.
    static Envelope Use(Call& call);
    // The offer of the day: free ones first, then ones after a video, then one for diamonds. It is stored
    // so that the exchange carries out what was shown.
    static Envelope ExchangeCatCoin(Call& call);
    static Envelope DiamondExchangeCatCoin(Call& call);
    // A food for a table in use; a food not unlocked is replaced by the first unlocked one. A valid table
    // is never refused: a lost order reply would block the seat for the visit.
    static Envelope OrderFood(Call& call);
    // Pays the table's meals that have been made and eaten.
    static Envelope FoodEarning(Call& call);
    static Envelope GuideBar(Call& call);
};

} // namespace zereziv::server
