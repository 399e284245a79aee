#pragma once

#include "engine/io/json/JsonRecord.h"

#include <cstdint>

namespace zereziv {

// The text number of one tip of the loading screen.
struct LoadingTip {
    std::int32_t tipsID = 0;
};

ZZ_JSON_RECORD(LoadingTip, tipsID)

} // namespace zereziv
