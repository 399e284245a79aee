/*
 * Carries a player's columns from Players::Load to the code that builds replies; changing a field
 * here does not change the database.
 */
#pragma once

#include <cstdint>
#include <string>

namespace zereziv::server {

// The stored account of one player, as the replies read it.
struct PlayerRow {
    std::int32_t pid = 0;
    std::string name;
    std::string avatar;
    std::string country;
    std::int32_t gold = 0;
    std::int32_t diamond = 0;
    std::int32_t ticket = 0;
    std::int32_t guide = 0;
    // 0 until the first rename, then 1; it decides whether a rename is free.
    std::int32_t modifyName = 0;
    std::int32_t recharge = 0;
    std::int32_t subscribe = 0;
    std::int32_t skipAd = 0;
    // Tells only whether an account is bound, not which one.
    bool bound = false;
    std::int32_t videosLeft = 0;
    std::int32_t goldVideoStep = 0;
    std::int32_t freeLikes = 0;
    std::int32_t uploadsLeft = 0;
    std::int64_t signDay = 0;
    std::int64_t signLast = -1;
    std::int64_t firstDay = 0;
    std::int64_t firstLast = -1;
};

} // namespace zereziv::server
