#pragma once

#include "engine/io/json/JsonRecord.h"

#include <cstdint>
#include <string>

namespace zereziv {

// One display text of a language table, looked up by its number.
struct Language {
    std::int32_t Number = 0;
    std::string text;
};

ZZ_JSON_RECORD(Language, Number, text)

} // namespace zereziv
