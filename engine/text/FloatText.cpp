/*
 * Turns a float or double into text. Both public functions widen to double and share
 * FormatFloating, which checks the format, answers NaN and infinities directly, and otherwise
 * rounds a DecimalNumber in steps before laying it out.
 */
#include "engine/text/FloatText.h"

#include "engine/core/Exceptions.h"
#include "engine/text/DecimalNumber.h"
#include "engine/text/StandardNumberFormat.h"

#include <cmath>

namespace engine {

namespace {

constexpr int FloatPrecision = 7;
constexpr int DoublePrecision = 15;
constexpr int DefaultDecimals = 2;

std::string FormatFloating(double value, int typePrecision, std::string_view format) {
    const StandardNumberFormat standard = StandardNumberFormat::Parse(format);
    const char kind = standard.Upper();
    // Checked before the value, so a bad format throws even for NaN.
    if (kind != 'G' && kind != 'N' && kind != 'F') {
        throw FormatException("Unknown format for a floating-point number: \"" +
                              std::string(format) + "\"");
    }
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    DecimalNumber number = DecimalNumber::FromDouble(value);
    // Both a bare "G" and "G0" fall back to the type's precision.
    const int asked = standard.precision > 0 ? standard.precision : typePrecision;
    // Rounding to the type's digits first hides binary noise: the double 2.675 is stored slightly
    // below that, yet "F2" gives 2.68. "G17" keeps 17.
    number.RoundToSignificant(kind == 'G' && asked > typePrecision ? asked : typePrecision);
    if (kind == 'G') {
        number.RoundToSignificant(asked);
        return number.ToGeneral(asked, standard.letter == 'g' ? 'e' : 'E');
    }
    const int decimals = standard.precision < 0 ? DefaultDecimals : standard.precision;
    number.RoundToDecimals(decimals);
    return number.ToFixed(decimals, kind == 'N');
}

} // namespace

std::string FloatToString(float value, std::string_view format) {
    return FormatFloating(static_cast<double>(value), FloatPrecision, format);
}

std::string DoubleToString(double value, std::string_view format) {
    return FormatFloating(value, DoublePrecision, format);
}

} // namespace engine
