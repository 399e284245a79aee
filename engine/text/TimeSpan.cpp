/*
 * Builds durations as one signed 64-bit tick count and takes them apart again. Whole-number
 * constructors go through TicksFromSeconds and the From functions through Interval, and both check
 * the range before they multiply into ticks. The component and total readers work from ticks_
 * alone, by integer division or by floating-point scaling.
 */
#include "engine/text/TimeSpan.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

// The largest whole number of milliseconds that can be multiplied back into ticks without
// overflow.
constexpr std::int64_t MaxMilliseconds = std::numeric_limits<std::int64_t>::max() / TimeSpan::TicksPerMillisecond;

// As on the platform the game was written for: the value is rounded to whole
// milliseconds, half away from zero.
TimeSpan Interval(double value, double millisecondsPerUnit) {
    if (std::isnan(value)) {
        throw std::overflow_error("TimeSpan from NaN");
    }
    // The cast below drops the fraction, so half a millisecond is added away from zero first: 1.5
    // becomes 2.0 and gives 20'000 ticks, -1.5 becomes -2.0 and gives -20'000.
    const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Compared as doubles because casting a double outside the int64 range is undefined; an
    // infinite value ends here too.
    if (milliseconds > static_cast<double>(MaxMilliseconds) || milliseconds < -static_cast<double>(MaxMilliseconds)) {
        throw std::overflow_error("TimeSpan too long");
    }
    return TimeSpan(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

std::int64_t TicksFromSeconds(std::int64_t seconds) {
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / TimeSpan::TicksPerSecond;
    // Tested before multiplying, since signed overflow is undefined; limit is 922'337'203'685
    // seconds.
    if (seconds > limit || seconds < -limit) {
        throw std::out_of_range("TimeSpan too long");
    }
    return seconds * TimeSpan::TicksPerSecond;
}

} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}

// The int64 days widen the whole sum, so no step overflows an int: 1 day, 2:03:04 is ((24 + 2) *
// 60 + 3) * 60 + 4 = 93'784 seconds.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : ticks_(TicksFromSeconds(((std::int64_t{days} * 24 + hours) * 60 + minutes) * 60 + seconds)) {}

TimeSpan TimeSpan::FromDays(double days) { return Interval(days, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double hours) { return Interval(hours, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return Interval(minutes, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return Interval(seconds, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return Interval(milliseconds, 1.0); }

int TimeSpan::Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
int TimeSpan::Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
// The remainder keeps the sign: a span of -90 minutes gives Hours -1 and Minutes -30.
int TimeSpan::Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
int TimeSpan::Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
int TimeSpan::Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

// Totals multiply by the reciprocal, as the platform does, so the doubles match its results.
double TimeSpan::TotalDays() const { return static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerDay)); }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerHour)); }
double TimeSpan::TotalMinutes() const {
    return static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerMinute));
}
double TimeSpan::TotalSeconds() const {
    return static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerSecond));
}
double TimeSpan::TotalMilliseconds() const {
    return static_cast<double>(ticks_) * (1.0 / static_cast<double>(TicksPerMillisecond));
}

std::int32_t TimeSpan::TotalSecondsAsInt32() const {
    const std::int64_t seconds = ticks_ / TicksPerSecond;
    if (seconds > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (seconds < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(seconds);
}

} // namespace engine
