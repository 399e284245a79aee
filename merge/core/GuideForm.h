#pragma once

#include "engine/io/json/JsonRecord.h"

#include <cstdint>

namespace zereziv::Qam_Cat {

// One step of the merge tutorial ("Table/Wox_guide"): its dialog text and where the dialog stands on the
// 1080 x 1920 reference.
struct GuideForm {
    std::int32_t step = 0;
    std::int32_t desc = 0;
    std::int32_t posx = 0;
    std::int32_t posy = 0;
};

ZZ_JSON_RECORD(GuideForm, step, desc, posx, posy)

} // namespace zereziv::Qam_Cat
