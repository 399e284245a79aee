#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Integer text under a standard format: "" or "G" plain digits, "Gn" n
// significant digits, "Dn" at least n digits zero-padded after the sign,
// "Nn" groups of three with n decimals, "Fn" n decimals (N and F default to 2).
// Throws FormatException for any other format.
std::string FormatInteger(bool negative, std::string_view magnitudeDigits, std::string_view format);
std::string FormatInteger(std::int64_t value, std::string_view format);
std::string FormatInteger(std::uint64_t value, std::string_view format);

} // namespace engine
