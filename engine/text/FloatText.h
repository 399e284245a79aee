#pragma once

#include <string>
#include <string_view>

namespace engine {

// Culture-invariant float and double text. The value is first taken to its
// type's precision (7 significant digits for float, 15 for double), correctly
// rounded, then laid out by the format: "" or "G" drop trailing zeros and use
// the exponent form "1.5E+07" / "1E-06" at large and small exponents; "Gn"
// rounds to n digits; "Nn" groups of three with n decimals; "Fn" n decimals.
// Every rounding is half away from zero. NaN and infinities give "NaN",
// "Infinity" and "-Infinity". Throws FormatException for other formats.
std::string FloatToString(float value, std::string_view format = {});
std::string DoubleToString(double value, std::string_view format = {});

} // namespace engine
