/*
 * Converts date-times to and from text by walking a pattern one run of equal letters at a time.
 * Reading tries a fixed list of patterns with one strict matcher and leaves the final range check
 * to DateTime::TryCreate. Writing takes the caller's pattern, and the general text form is that
 * same writer with a fixed pattern. Unreadable text gives an empty result, while a pattern that
 * cannot be written throws.
 */
#include "engine/text/DateText.h"

#include "engine/core/Exceptions.h"

#include <array>

namespace engine {

namespace {

constexpr std::string_view GeneralPattern = "MM/dd/yyyy HH:mm:ss";
// At most one pattern can match a text: the first wants one or two digits before "/", the second
// four digits before "/", the third four before "-". Their order therefore does not affect the
// result.
constexpr std::array<std::string_view, 3> ParsePatterns{"M/d/yyyy H:mm:ss", "yyyy/M/d H:mm:ss",
                                                        "yyyy-MM-ddTHH:mm:ss"};

// Needs pos inside the pattern; the result is then at least 1, which keeps both pattern loops
// advancing.
std::size_t RunLength(std::string_view pattern, std::size_t pos) {
    std::size_t end = pos;
    while (end < pattern.size() && pattern[end] == pattern[pos]) {
        ++end;
    }
    return end - pos;
}

// The width is a minimum: a longer number is written whole, never cut. Callers pass non-negative
// values, since zeros would land before a minus sign.
void AppendPadded(std::string& out, int value, std::size_t width) {
    const std::string digits = std::to_string(value);
    if (digits.size() < width) {
        out.append(width - digits.size(), '0');
    }
    out += digits;
}

bool IsUnsupportedLetter(char c) {
    constexpr std::string_view unsupported = "fFtzKg'\"\\%";
    return unsupported.find(c) != std::string_view::npos;
}

// Reads one exact parse pattern: a single field letter takes one or two
// digits, a doubled one exactly two, "yyyy" exactly four.
std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern) {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::size_t at = 0;
    for (std::size_t pos = 0; pos < pattern.size();) {
        const char letter = pattern[pos];
        int* field = nullptr;
        switch (letter) {
        case 'y': field = &year; break;
        case 'M': field = &month; break;
        case 'd': field = &day; break;
        case 'H': field = &hour; break;
        case 'm': field = &minute; break;
        case 's': field = &second; break;
        default: break;
        }
        // Anything that is not a field letter, such as "/", ":" or "T", must appear in the text
        // exactly.
        if (field == nullptr) {
            if (at >= text.size() || text[at] != letter) {
                return std::nullopt;
            }
            ++at;
            ++pos;
            continue;
        }
        const std::size_t run = RunLength(pattern, pos);
        pos += run;
        const std::size_t minDigits = run;
        // A lone "M" accepts "2" and "02", but "yyyy" needs four digits. Reading stops at the
        // maximum, so a year of "20201" leaves a "1" that fails against the next separator.
        const std::size_t maxDigits = run == 1 ? 2 : run;
        std::size_t count = 0;
        int value = 0;
        while (count < maxDigits && at < text.size() && text[at] >= '0' && text[at] <= '9') {
            value = value * 10 + (text[at] - '0');
            ++at;
            ++count;
        }
        if (count < minDigits) {
            return std::nullopt;
        }
        *field = value;
    }
    // Leftover text, even a trailing space, makes the match fail.
    if (at != text.size()) {
        return std::nullopt;
    }
    // Digits alone do not make a date: "02/30/2020 8:00:00" matches the pattern but is rejected
    // here.
    return DateTime::TryCreate(year, month, day, hour, minute, second);
}

} // namespace

std::string DateTimeToText(DateTime value) { return FormatDateTime(value, GeneralPattern); }

std::optional<DateTime> TryParseDateTime(std::string_view text) {
    for (const std::string_view pattern : ParsePatterns) {
        if (const std::optional<DateTime> value = ParseExact(text, pattern)) {
            return value;
        }
    }
    return std::nullopt;
}

std::string FormatDateTime(DateTime value, std::string_view pattern) {
    std::string out;
    for (std::size_t pos = 0; pos < pattern.size();) {
        const char letter = pattern[pos];
        const std::size_t run = RunLength(pattern, pos);
        // Longer runs of time letters count as two, so "HHH" writes the same as "HH".
        const std::size_t width = run >= 2 ? 2 : 1;
        switch (letter) {
        case 'y':
            // For the year 2005, "y" gives "5", "yy" gives "05", "yyyy" gives "2005" and "yyyyy"
            // gives "02005".
            if (run <= 2) {
                AppendPadded(out, value.Year() % 100, run);
            } else {
                AppendPadded(out, value.Year(), run);
            }
            break;
        case 'M':
        case 'd':
            if (run > 2) {
                throw FormatException("Month and day names are not supported in date formats: \"" +
                                      std::string(pattern) + "\"");
            }
            AppendPadded(out, letter == 'M' ? value.Month() : value.Day(), width);
            break;
        case 'H': AppendPadded(out, value.Hour(), width); break;
        // Hours 0 and 12 both show as 12, and hour 13 shows as 1.
        case 'h': AppendPadded(out, value.Hour() % 12 == 0 ? 12 : value.Hour() % 12, width); break;
        case 'm': AppendPadded(out, value.Minute(), width); break;
        case 's': AppendPadded(out, value.Second(), width); break;
        default:
            if (IsUnsupportedLetter(letter)) {
                throw FormatException("Unsupported date format character '" + std::string(1, letter) + "' in \"" +
                                      std::string(pattern) + "\"");
            }
            // The whole run is copied, because pos then skips all of it.
            out.append(run, letter);
            break;
        }
        pos += run;
    }
    return out;
}

} // namespace engine
