#pragma once

#include "engine/io/json/JsonRecord.h"

#include <string>

namespace zereziv {

// A country the player can pick: its name, the language it sets, its flag sprite and its region code.
struct Country {
    std::string country;
    std::string language;
    std::string Nationalflag;
    std::string area;
};

ZZ_JSON_RECORD(Country, country, language, Nationalflag, area)

} // namespace zereziv
