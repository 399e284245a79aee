#pragma once

#include "engine/io/json/JsonRecord.h"

#include <cstdint>

namespace zereziv {

// One day of the daily sign-in: which reward icon is shown and how much.
struct Sign {
    std::int32_t day = 0;
    std::int32_t rewardType = 0;
    std::int32_t rewardNum = 0;
};

ZZ_JSON_RECORD(Sign, day, rewardType, rewardNum)

} // namespace zereziv
