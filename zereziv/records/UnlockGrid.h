#pragma once

#include "engine/io/json/JsonRecord.h"
#include "zereziv/records/CoinType.h"
#include "zereziv/records/ZerezivObj.h"

#include <cstdint>

namespace zereziv {

// One save slot: whose it is (outfit or room), what unlocking it costs in, and the price.
struct UnlockGrid {
    std::int16_t id = 0;
    ZerezivObj type{};
    CoinType costType{};
    std::int32_t costNum = 0;
};

ZZ_JSON_RECORD(UnlockGrid, id, type, costType, costNum)

} // namespace zereziv
