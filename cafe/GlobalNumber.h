#pragma once

#include <cstdint>
#include <string_view>

namespace zereziv::cafe {

// The whole number in the global table's `param1` under key; 0 with one warning when the key is missing or
// its value is not a whole number.
std::int32_t GlobalNumber(std::string_view key);

} // namespace zereziv::cafe
