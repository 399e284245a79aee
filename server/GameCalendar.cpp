/*
 * Turns Unix seconds into day and week indexes, and a week index into its ISO number. The offset
 * enters only where seconds become days, so later steps must not add it again. The year arithmetic
 * needs no time library.
 */
#include "server/GameCalendar.h"

namespace zereziv::server {

namespace {

constexpr std::int64_t kDaySeconds = 86400;

// Rounds towards minus infinity, where plain division rounds towards zero: one second before the
// epoch is day -1, not day 0.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// The year of a day index (proleptic Gregorian calendar).
std::int64_t YearOf(std::int64_t day) {
    const std::int64_t shifted = day + 719468;
    const std::int64_t era = FloorDiv(shifted, 146097);
    const std::int64_t dayOfEra = shifted - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t month = (5 * dayOfYear + 2) / 153;
    // Years run from March 1 up to here, so months 10 and 11, January and February, fall in the
    // next calendar year.
    return yearOfEra + era * 400 + (month >= 10 ? 1 : 0);
}

// The day index of January 1 of a year.
std::int64_t NewYear(std::int64_t year) {
    const std::int64_t y = year - 1;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * 10 + 2) / 5;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

} // namespace

std::int64_t GameCalendar::WeekOfDay(std::int64_t day) {
    // Day 0 is a Thursday, and adding 3 puts the boundary on Monday: day 3 gives week 0, day 4
    // gives week 1.
    return FloorDiv(day + 3, 7);
}

std::int32_t GameCalendar::WeekOfYear(std::int64_t week) {
    // A week belongs to the year of its Thursday.
    const std::int64_t thursday = week * 7;
    return static_cast<std::int32_t>((thursday - NewYear(YearOf(thursday))) / 7 + 1);
}

std::int64_t GameCalendar::Day(std::int64_t now) const {
    return FloorDiv(now + offset_, kDaySeconds);
}

std::int32_t GameCalendar::SecondsToNextDay(std::int64_t now) const {
    return static_cast<std::int32_t>((Day(now) + 1) * kDaySeconds - (now + offset_));
}

} // namespace zereziv::server
