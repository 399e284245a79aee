#pragma once

#include "engine/io/json/JsonRecord.h"

#include <cstdint>

namespace zereziv {

// One sector of the lucky wheel ("Table/turntable").
struct Qam_TurnObejct {
    std::int32_t Id = 0;
    // Text id of the prize.
    std::int32_t text = 0;
    // Its digits name the prize sprite.
    std::int32_t image = 0;
    // Shown in the odds panel only.
    std::int32_t probability = 0;
};

ZZ_JSON_RECORD(Qam_TurnObejct, Id, text, image, probability)

} // namespace zereziv
