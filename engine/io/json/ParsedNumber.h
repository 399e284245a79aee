#pragma once

#include <cstdint>

namespace engine::json {

// A number as nlohmann's parser gives it: non-negative integers unsigned, negative ones signed, the rest
// floating; None for a value that is no number.
struct ParsedNumber {
    enum class Kind : std::uint8_t { None, Signed, Unsigned, Float };

    Kind kind = Kind::None;
    std::int64_t signedValue = 0;
    std::uint64_t unsignedValue = 0;
    double floatValue = 0.0;
};

} // namespace engine::json
