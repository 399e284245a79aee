#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>
#include <string>

namespace zereziv::BackMsg {

// One row of the code table: the text shown to the player for a server code.
struct Code {
    std::int32_t Number = 0;
    std::string text;
};

ZZ_JSON_RECORD(Code, Number, text)

} // namespace zereziv::BackMsg
