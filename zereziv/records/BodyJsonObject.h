#pragma once

#include "engine/io/json/JsonRecord.h"
#include "zereziv/records/BigEquipTypeID.h"
#include "zereziv/records/JsonObjectBase.h"

#include <cstdint>

namespace zereziv {

// One outfit item: a row of the outfit table and an element of a saved outfit, keys as the members.
struct BodyJsonObject : JsonObjectBase {
    std::int16_t zerezivID = 0;
    // Qualified: the member takes the name of its own type.
    ::zereziv::BigEquipTypeID BigEquipTypeID{};
    std::int16_t isShowStore = 0;
    std::int16_t layerIndex01 = 0;
    std::int16_t layerIndex02 = 0;
    std::int16_t SmallEquipType = 0;
    std::int16_t isNew = 0;
    std::int16_t isUnlock = 0;
    std::int16_t productPrice = 0;
    std::int32_t tag = 0;
    std::int32_t tagValue = 0;
    std::int16_t colorId = 0;
};

ZZ_JSON_RECORD(BodyJsonObject, zerezivID, BigEquipTypeID, isShowStore, layerIndex01, layerIndex02,
               SmallEquipType, isNew, isUnlock, productPrice, tag, tagValue, colorId)

} // namespace zereziv
