/*
 * Splits a format such as "N2" into its letter and precision. Which letters mean something is left
 * to the callers.
 */
#include "engine/text/StandardNumberFormat.h"

#include "engine/core/Exceptions.h"

#include <string>

namespace engine {

StandardNumberFormat StandardNumberFormat::Parse(std::string_view format) {
    StandardNumberFormat standard;
    if (format.empty()) {
        return standard;
    }
    const char letter = format.front();
    const std::string_view digits = format.substr(1);
    const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    const bool digitsOnly = digits.find_first_not_of("0123456789") == std::string_view::npos;
    // Two digits at most keep the precision within 0 to 99.
    if (!isLetter || !digitsOnly || digits.size() > 2) {
        throw FormatException("Unknown number format: \"" + std::string(format) + "\"");
    }
    standard.letter = letter;
    if (!digits.empty()) {
        // Replaces the -1 default before digits accumulate; otherwise "D2" would give -1 * 10 + 2
        // = -8.
        standard.precision = 0;
        for (const char digit : digits) {
            standard.precision = standard.precision * 10 + (digit - '0');
        }
    }
    return standard;
}

} // namespace engine
