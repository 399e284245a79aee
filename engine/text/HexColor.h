#pragma once

#include "engine/text/Rgba8.h"

#include <optional>
#include <string_view>

namespace engine {

// "#RRGGBB" (hex digits of either case) as an opaque colour; any other text fails.
std::optional<Rgba8> TryParseHexColor(std::string_view text);

} // namespace engine
