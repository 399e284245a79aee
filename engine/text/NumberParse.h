#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Integers: optional white space around, an optional "+" or "-", then ASCII
// digits only. Anything else, or a value outside the type, fails.
std::optional<std::int16_t> TryParseInt16(std::string_view text);
std::optional<std::int32_t> TryParseInt32(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);

// Invariant floating-point text: optional white space around, an optional
// sign, digits with an optional "." and fraction, an optional exponent ("1.5e-3"), or
// "NaN", "Infinity", "-Infinity". Too large a magnitude fails; too small a
// one reads as zero.
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

// A version text read as one number once its dots are removed: "1.0.15" -> 1015.
std::optional<std::int32_t> TryParseVersionNumber(std::string_view text);

// The text without the white space the number parsers allow around a value.
std::string_view TrimNumberWhiteSpace(std::string_view text);

} // namespace engine
