#pragma once

#include "server/Db.h"
#include "server/RewardText.h"
#include "server/Wallet.h"

#include <cstdint>
#include <vector>

namespace zereziv::server {

// Gives the items of a reward text, each times a multiplier, and lists them as the claim replies show
// rewards: each item's currency with that currency's new total. Reward is the claim reply's own
// {itemType, param} record.
class RewardGrant {
public:
    template <class Reward>
    static std::vector<Reward> Give(Db& db, std::int32_t pid, const std::vector<RewardText::Item>& items,
                                    std::int32_t times) {
        Add(db, pid, items, times);
        std::vector<Reward> given;
        for (const auto& item : items) {
            given.push_back({item.type, Wallet::Total(db, pid, item.type)});
        }
        return given;
    }

private:
    static void Add(Db& db, std::int32_t pid, const std::vector<RewardText::Item>& items, std::int32_t times);
};

} // namespace zereziv::server
