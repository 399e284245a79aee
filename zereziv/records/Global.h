#pragma once

#include "engine/io/json/JsonRecord.h"

#include <string>

namespace zereziv {

// One tuning value; the feature that reads `param1` parses it.
struct Global {
    std::string key;
    std::string des;
    std::string param1;
};

ZZ_JSON_RECORD(Global, key, des, param1)

} // namespace zereziv
