#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>
#include <string>

// Request bodies as the game writes them: one key per field, in this order.
namespace zereziv::server::request {

// Every request without fields: "{}".
struct Empty {};
ZZ_JSON_RECORD(Empty)

struct Login {
    std::string country;
    std::int32_t pid = 0;
    std::string platform;
    std::string channel;
};
ZZ_JSON_RECORD(Login, country, pid, platform, channel)

struct Relogin {
    std::int32_t pid = 0;
};
ZZ_JSON_RECORD(Relogin, pid)

// The cafe's advert reception ("Ad"); the interstitial report posts null instead.
struct Ad {
    std::int32_t type = 0;
};
ZZ_JSON_RECORD(Ad, type)

struct PayFood {
    std::int32_t tableType = 0;
    std::int32_t foodId = 0;
};
ZZ_JSON_RECORD(PayFood, tableType, foodId)

} // namespace zereziv::server::request
