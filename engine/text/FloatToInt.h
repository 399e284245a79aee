#pragma once

#include <cstdint>

namespace engine {

// Conversion to a 32-bit integer that truncates toward zero. Values beyond the
// int32 range saturate at its limits and NaN gives 0, so no input is undefined.
std::int32_t FloatToInt32(float value);
std::int32_t DoubleToInt32(double value);

} // namespace engine
