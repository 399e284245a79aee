/*
 * Holds one shop suit row, with its items in a nested GroupItem record.
 */
#pragma once

#include "engine/io/json/JsonRecord.h"
#include "zereziv/records/GroupItem.h"
#include "zereziv/records/JsonObjectBase.h"

#include <cstdint>

namespace zereziv {

// One suit of the shop: its prices, kind and item list.
struct SuitJsonObject : JsonObjectBase {
    std::int16_t packageId = 0;
    std::int16_t shopImg = 0;
    std::int32_t nameID = 0;
    std::int32_t price = 0;
    std::int16_t dressType = 0;
    std::int32_t discountPrice = 0;
    bool isNew = false;
    bool isZereziv = false;
    bool isDiamond = false;
    std::int16_t backGround = 0;
    // Nested, so the item ids sit one level down, as in {"itemId": [101, 102]}; a default suit has
    // none.
    GroupItem group;
    bool iswish = false;
    std::int32_t pricereduction = 0;
};

// A new member must be added to this list as well to take part in the JSON mapping.
ZZ_JSON_RECORD(SuitJsonObject, packageId, shopImg, nameID, price, dressType, discountPrice, isNew, isZereziv,
               isDiamond, backGround, group, iswish, pricereduction)

} // namespace zereziv
