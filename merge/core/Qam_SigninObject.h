#pragma once

#include "engine/io/json/JsonRecord.h"

#include <cstdint>

namespace zereziv {

// One day of the seven-day sign-in ("Table/Wox_signIn").
struct Qam_SigninObject {
    std::int32_t day = 0;
    std::int32_t diamondReward = 0;
};

ZZ_JSON_RECORD(Qam_SigninObject, day, diamondReward)

} // namespace zereziv
