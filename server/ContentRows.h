#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>
#include <string>

namespace zereziv::server {

// One row of the country table "language".
struct Country {
    std::string country;
    std::string language;
    std::string Nationalflag;
    std::string area;
};
ZZ_JSON_RECORD(Country, country, language, Nationalflag, area)

// One row of "bag_unlock": a save slot of an outfit (type 0) or a room (type 1) and its price.
struct UnlockGrid {
    std::int16_t id = 0;
    std::int32_t type = 0;
    std::int32_t costType = 0;
    std::int32_t costNum = 0;
};
ZZ_JSON_RECORD(UnlockGrid, id, type, costType, costNum)

} // namespace zereziv::server
