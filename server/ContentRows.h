#pragma once

#include "engine/io/json/Json.h"
#include "zereziv/records/Country.h"
#include "zereziv/records/Global.h"
#include "zereziv/records/GreenSign.h"
#include "zereziv/records/LikeReward.h"
#include "zereziv/records/Pay.h"
#include "zereziv/records/Sign.h"
#include "zereziv/records/UnlockGrid.h"

#include <cstdint>
#include <string>

// Rows of the cafe's configuration tables, fields named and ordered as the game declares them. The other
// tables' rows and the code table's row are the game's own records (zereziv/records, net/messages).
namespace zereziv::server {

// One facility of the cafe, "BarData/facility": type is the floor part it dresses (7 to 12 the tables).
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
ZZ_JSON_RECORD(Facility, id, nameTransId, picture, typeTransId, type, level, tab, price, star, unlock,
               bonusType, bonus, descTransId)

// One food of the cafe, "BarData/food": time is its preparation in seconds.
struct Food {
    std::int32_t id = 0;
    std::int32_t nameTransId = 0;
    std::string picture;
    std::int32_t price = 0;
    std::int32_t unlock = 0;
    std::int32_t bonus = 0;
    std::int32_t time = 0;
    std::int32_t descTransId = 0;
};
ZZ_JSON_RECORD(Food, id, nameTransId, picture, price, unlock, bonus, time, descTransId)

// One customer look of the cafe, "BarData/customer".
struct Customer {
    std::int32_t id = 0;
    std::string picture;
};
ZZ_JSON_RECORD(Customer, id, picture)

} // namespace zereziv::server
