#pragma once

#include "engine/io/json/JsonRecord.h"
#include "merge/core/PrivilegeType.h"

#include <cstdint>

namespace zereziv {

// One privilege level of the shop ("Table/Wox_science").
struct Qam_Privilege {
    std::int32_t scienceLv = 0;
    PrivilegeType type = PrivilegeType::Buff;
    // Text ids.
    std::int32_t name = 0;
    std::int32_t doc = 0;
    // The earnings bonus or the discount.
    float effectValue = 0.0f;
    float goldPriceBase = 0.0f;
    std::int32_t goldPriceWeight = 0;
};

ZZ_JSON_RECORD(Qam_Privilege, scienceLv, type, name, doc, effectValue, goldPriceBase, goldPriceWeight)

} // namespace zereziv
