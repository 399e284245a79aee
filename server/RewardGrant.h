#pragma once

#include "server/Db.h"
#include "server/ReplyRecords.h"
#include "server/RewardText.h"

#include <cstdint>
#include <vector>

namespace zereziv::server {

// Gives the items of a reward text, each times a multiplier, and lists them as the claim replies show
// rewards: each item's currency with that currency's new total.
class RewardGrant {
public:
    static std::vector<reply::Reward> Give(Db& db, std::int32_t pid,
                                           const std::vector<RewardText::Item>& items, std::int32_t times);
};

} // namespace zereziv::server
