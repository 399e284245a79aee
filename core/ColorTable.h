#pragma once

#include "zereziv/records/ColorJsonObject.h"

#include <cstdint>
#include <map>

namespace zereziv {

// Reads the tint colours of table "total_color" at once into colors, by `rowId`.
void LoadColorTable(std::map<std::int16_t, ColorJsonObject>& colors);

} // namespace zereziv
