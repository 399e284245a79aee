#pragma once

#include "engine/io/json/JsonRecord.h"

#include <cstdint>
#include <string>

namespace zereziv {

// One facility of the cafe, "BarData/facility": type is the floor part it dresses (7 to 12 the tables) and
// its market group; picture is a sprite under "SoureImage/bar/", and for doors also the door's kind.
struct Facility {
    std::int32_t id = 0;
    std::int32_t nameTransId = 0;
    std::string picture;
    std::int32_t typeTransId = 0;
    std::int32_t type = 0;
    std::int32_t level = 0;
    std::int32_t tab = 0;
    std::int32_t price = 0;
    std::int32_t star = 0;
    std::int32_t unlock = 0;
    std::int32_t bonusType = 0;
    std::int32_t bonus = 0;
    std::int32_t descTransId = 0;
};

ZZ_JSON_RECORD(Facility, id, nameTransId, picture, typeTransId, type, level, tab, price, star, unlock, bonusType,
               bonus, descTransId)

} // namespace zereziv
