#pragma once

#include "engine/text/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The invariant general form "MM/dd/yyyy HH:mm:ss".
std::string DateTimeToText(DateTime value);

// Reads "MM/dd/yyyy HH:mm:ss" and its short-field form "M/d/yyyy H:mm:ss",
// the year-first "yyyy/M/d H:mm:ss" ("2020/02/20 8:00:00") and ISO
// "yyyy-MM-ddTHH:mm:ss", each exactly; the value is of kind Unspecified.
// Any other text, or a date that does not exist, fails.
std::optional<DateTime> TryParseDateTime(std::string_view text);

// A custom pattern: "yyyy" (at least that many digits), "yy" and "y" (year
// within the century), "MM"/"M" month, "dd"/"d" day, "HH"/"H" 24-hour clock,
// "hh"/"h" 12-hour clock 1 to 12 without AM/PM, "mm"/"m" minute, "ss"/"s"
// second (the doubled letters zero-padded to two digits). Other characters
// are copied. Month and day names, fractions, AM/PM, zone letters, quotes and
// escapes are not supported and throw FormatException.
std::string FormatDateTime(DateTime value, std::string_view pattern);

} // namespace engine
