/*
 * Produces the text of one format argument by visiting the variant it holds. Integers of all
 * widths arrive as a sign and a 64-bit magnitude and, like BigInteger values, go through
 * FormatInteger; floats and doubles go to their own formatters, and enums choose between name and
 * number.
 */
#include "engine/text/FormatArg.h"

#include "engine/core/Exceptions.h"
#include "engine/text/FloatText.h"
#include "engine/text/IntegerText.h"

namespace engine {

namespace {

// Merges several lambdas into one visitor; the using declaration makes their call operators
// overload each other, so std::visit picks by the alternative's type.
template <class... Visitors> struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template <class... Visitors> Overloaded(Visitors...) -> Overloaded<Visitors...>;

} // namespace

std::string FormatArg::IntegerText(const Integer& value, std::string_view format) {
    return FormatInteger(value.negative, std::to_string(value.magnitude), format);
}

std::string FormatArg::ToText(std::string_view format) const {
    return std::visit(
        Overloaded{
            [format](const Integer& value) { return IntegerText(value, format); },
            [](bool value) { return std::string(value ? "True" : "False"); },
            [](char value) { return std::string(1, value); },
            [format](float value) { return FloatToString(value, format); },
            [format](double value) { return DoubleToString(value, format); },
            [](std::string_view value) { return std::string(value); },
            [format](const BigInteger* value) {
                // FormatInteger takes sign and digits apart, so "-12" is passed as true and "12".
                const std::string text = value->ToString();
                const bool negative = text.front() == '-';
                return FormatInteger(negative, std::string_view(text).substr(negative ? 1 : 0), format);
            },
            [format](const Enum& value) {
                if (format.empty() || format == "G" || format == "g") {
                    // A value without a name falls back to its plain digits.
                    return value.name ? std::string(*value.name) : IntegerText(value.value, {});
                }
                if (format == "D" || format == "d") {
                    return IntegerText(value.value, {});
                }
                throw FormatException("Unknown format for an enum: \"" + std::string(format) + "\"");
            },
        },
        value_);
}

} // namespace engine
