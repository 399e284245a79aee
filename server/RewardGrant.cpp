/*
 * Adds each item to the player's wallet, widening the count to 64 bits first so the product cannot
 * overflow.
 */
#include "server/RewardGrant.h"

namespace zereziv::server {

void RewardGrant::Add(Db& db, std::int32_t pid, const std::vector<RewardText::Item>& items,
                      std::int32_t times) {
    for (const auto& item : items) {
        Wallet::Add(db, pid, item.type, static_cast<std::int64_t>(item.count) * times);
    }
}

} // namespace zereziv::server
