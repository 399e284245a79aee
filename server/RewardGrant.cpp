#include "server/RewardGrant.h"

#include "server/Wallet.h"

namespace zereziv::server {

std::vector<reply::Reward> RewardGrant::Give(Db& db, std::int32_t pid,
                                             const std::vector<RewardText::Item>& items, std::int32_t times) {
    for (const auto& item : items) {
        Wallet::Add(db, pid, item.type, static_cast<std::int64_t>(item.count) * times);
    }
    std::vector<reply::Reward> given;
    for (const auto& item : items) {
        given.push_back({item.type, Wallet::Total(db, pid, item.type)});
    }
    return given;
}

} // namespace zereziv::server
