#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zereziv {

// A colour table label (RRGGBB, no "#") as an opaque colour; none, with one line, when it is no colour.
std::optional<engine::Color> ParseColorLabel(const std::string& colorLabel);

// The colour of tint code `rowId` in the colour table; none, with one line, for a code the table lacks.
std::optional<engine::Color> TintColor(std::int16_t rowId);

} // namespace zereziv
