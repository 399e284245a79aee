#pragma once

#include "engine/io/json/JsonRecord.h"

#include <cstdint>
#include <string>

namespace zereziv {

// One customer look of the cafe, "BarData/customer".
struct Customer {
    std::int32_t id = 0;
    std::string picture;
};

ZZ_JSON_RECORD(Customer, id, picture)

} // namespace zereziv
