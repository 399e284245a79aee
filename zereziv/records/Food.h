#pragma once

#include "engine/io/json/JsonRecord.h"

#include <cstdint>
#include <string>

namespace zereziv {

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

} // namespace zereziv
