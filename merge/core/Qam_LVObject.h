#pragma once

#include "engine/io/json/JsonRecord.h"

#include <cstdint>

namespace zereziv {

// One player level of the merge game ("Table/Wox_level").
struct Qam_LVObject {
    // The player level.
    std::int32_t level = 0;
    // Experience of this level: one level is 1 in the stored progress.
    std::int32_t Exp = 1;
    // Board cells open at this level.
    std::int32_t CheckNum = 0;
    std::int32_t diamondReward = 0;
    // Coins of the level-up as seconds of board income.
    std::int32_t goldReward = 0;
};

ZZ_JSON_RECORD(Qam_LVObject, level, Exp, CheckNum, diamondReward, goldReward)

} // namespace zereziv
