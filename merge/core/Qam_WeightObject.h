#pragma once

#include "engine/io/json/JsonRecord.h"

#include <cstdint>
#include <string>

namespace zereziv {

// The unit mark of one power of 1000 ("Table/count").
struct Qam_WeightObject {
    // The power of 1000.
    std::int32_t id = 0;
    std::string mark;
};

ZZ_JSON_RECORD(Qam_WeightObject, id, mark)

} // namespace zereziv
