#pragma once

#include "engine/io/json/JsonRecord.h"

#include <cstdint>
#include <string>

namespace zereziv {

// One timed prop ("Table/timeprops").
struct Qam_TimePropObj {
    std::int32_t Id = 0;
    // Sprite name.
    std::string iconname;
    // Text id.
    std::int32_t text1 = 0;
    // Text id.
    std::int32_t text2 = 0;
    // Price in diamonds.
    std::int32_t diamond = 0;
};

ZZ_JSON_RECORD(Qam_TimePropObj, Id, iconname, text1, text2, diamond)

} // namespace zereziv
