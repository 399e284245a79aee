#pragma once

#include "engine/io/json/JsonRecord.h"

#include <cstdint>

namespace zereziv {

// One day of the first-week sign-in: the two outfit items given that day.
struct GreenSign {
    std::int32_t day = 0;
    std::int32_t signreward01 = 0;
    std::int32_t signreward02 = 0;
    std::int32_t suitId = 0;
};

ZZ_JSON_RECORD(GreenSign, day, signreward01, signreward02, suitId)

} // namespace zereziv
