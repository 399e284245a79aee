#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// Sorting orders are kept in 16 bits; values beyond the range are clamped to it.
inline std::int16_t ClampSortingOrder(int order) {
    return static_cast<std::int16_t>(std::clamp(order, -32768, 32767));
}

} // namespace engine
