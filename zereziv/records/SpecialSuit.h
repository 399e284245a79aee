#pragma once

#include "engine/io/json/JsonRecord.h"

#include <cstdint>

namespace zereziv {

// A suit whose buy button closes the shop or opens another panel instead of buying.
struct SpecialSuit {
    std::int32_t id = 0;
    bool isClose = false;
    std::int32_t isOpen = 0;
};

ZZ_JSON_RECORD(SpecialSuit, id, isClose, isOpen)

} // namespace zereziv
