#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zereziv::server {

// Server-only tuning, read from a JSON object whose keys are the snake_case names below.
// Keys left out keep their defaults; an unknown key, a wrong type or a value out of range refuses the file.
struct Config {
    // "start_gold", "start_diamond", "start_ticket": the totals of a new account.
    std::int32_t startGold = 1000;
    std::int32_t startDiamond = 50;
    std::int32_t startTicket = 10;
    // "video_cap": rewarded videos a day; "free_likes": free likes a day.
    std::int32_t videoCap = 20;
    std::int32_t freeLikes = 5;
    // "notice": the notice-board text of every login; a backslash only as \n, \t, \r or \\.
    std::string notice;
    // "day_offset_s": added to the clock before game days are counted (|offset| < 86400);
    // 3600 makes each day begin at 23:00 UTC.
    std::int64_t dayOffsetS = 0;
    // "token_idle_ttl_s", "token_max_ttl_s": a session token expires after this long unused or this long
    // after issue; "token_grace_s": how long after expiry a paid or watched reward is still accepted.
    std::int64_t tokenIdleTtlS = 1800;
    std::int64_t tokenMaxTtlS = 86400;
    std::int64_t tokenGraceS = 86400;

    // Throws StartupError naming the key and the rule it breaks.
    static Config FromText(std::string_view text);
    static Config FromFile(const std::filesystem::path& file);

    bool operator==(const Config&) const = default;
};

} // namespace zereziv::server
