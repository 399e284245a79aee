#include "engine/text/FloatToInt.h"

#include <cmath>
#include <limits>

namespace engine {

std::int32_t FloatToInt32(float value) { return DoubleToInt32(static_cast<double>(value)); }

std::int32_t DoubleToInt32(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Both bounds are exact in a double; everything strictly between truncates into range.
    if (value >= 2147483648.0) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= -2147483649.0) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

} // namespace engine
