/*
 * Formats integers of any size from a sign and a string of decimal digits. The two 64-bit
 * overloads reduce their value to that form and call the first one, which parses the format and
 * lets a DecimalNumber do the rounding and layout.
 */
#include "engine/text/IntegerText.h"

#include "engine/core/Exceptions.h"
#include "engine/text/DecimalNumber.h"
#include "engine/text/StandardNumberFormat.h"

namespace engine {

namespace {

constexpr int DefaultDecimals = 2;

} // namespace

std::string FormatInteger(bool negative, std::string_view magnitudeDigits, std::string_view format) {
    const StandardNumberFormat standard = StandardNumberFormat::Parse(format);
    DecimalNumber number = DecimalNumber::FromDigits(negative, magnitudeDigits);
    switch (standard.Upper()) {
    case 'G':
        // "G0" is treated like a bare "G" and prints the whole number without rounding.
        if (standard.precision > 0) {
            number.RoundToSignificant(standard.precision);
            return number.ToGeneral(standard.precision, standard.letter == 'g' ? 'e' : 'E');
        }
        return number.ToWholeDigits(1);
    case 'D':
        return number.ToWholeDigits(standard.precision);
    case 'N':
        // Tests for below zero, not for zero, so "N0" really means no decimals and only a bare "N"
        // gets the default.
        return number.ToFixed(standard.precision < 0 ? DefaultDecimals : standard.precision, true);
    case 'F':
        return number.ToFixed(standard.precision < 0 ? DefaultDecimals : standard.precision, false);
    // Parse accepts any letter, so a format such as "X2" is refused here.
    default:
        throw FormatException("Unknown format for an integer: \"" + std::string(format) + "\"");
    }
}

std::string FormatInteger(std::int64_t value, std::string_view format) {
    // The magnitude in unsigned arithmetic, so the lowest value has one too.
    const std::uint64_t magnitude =
        value < 0 ? 0U - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return FormatInteger(value < 0, std::to_string(magnitude), format);
}

std::string FormatInteger(std::uint64_t value, std::string_view format) {
    return FormatInteger(false, std::to_string(value), format);
}

} // namespace engine
