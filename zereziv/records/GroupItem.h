#pragma once

#include "engine/io/json/JsonRecord.h"

#include <cstdint>
#include <vector>

namespace zereziv {

// The items of a suit, in the order they are granted and put on.
struct GroupItem {
    std::vector<std::int32_t> itemId;
};

ZZ_JSON_RECORD(GroupItem, itemId)

} // namespace zereziv
