#pragma once

#include "engine/io/json/JsonRecord.h"
#include "zereziv/records/JsonObjectBase.h"

#include <cstdint>
#include <string>

namespace zereziv {

// One tint colour: its code, whether the hair palette offers it, and its RRGGBB text.
struct ColorJsonObject : JsonObjectBase {
    std::int16_t rowId = 0;
    std::int16_t type = 0;
    std::string colorLabel;
};

ZZ_JSON_RECORD(ColorJsonObject, rowId, type, colorLabel)

} // namespace zereziv
