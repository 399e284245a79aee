#pragma once

#include "engine/io/json/JsonRecord.h"
#include "zereziv/records/JsonObjectBase.h"
#include "zereziv/records/RoomEquipTypeID.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zereziv {

// One room item: a row of the room table and, as its own clone, one placed object of a saved room.
struct RoomJsonObject : JsonObjectBase {
    std::int16_t zerezivId = 0;
    RoomEquipTypeID categoryId{};
    std::string name;
    float myScale = 0.0F;
    std::int16_t isShow = 0;
    std::int32_t layerIndex = 0;
    float xPos = 0.0F;
    float yPos = 0.0F;
    std::int16_t ratio = 0;
    std::int32_t FlipDir = 0;
    std::int16_t repeatLimit = 0;

    // A new record with the same field values, so a placed object never moves the table row.
    std::shared_ptr<RoomJsonObject> Clone() const;
};

ZZ_JSON_RECORD(RoomJsonObject, zerezivId, categoryId, name, myScale, isShow, layerIndex, xPos, yPos, ratio,
               FlipDir, repeatLimit)

} // namespace zereziv
