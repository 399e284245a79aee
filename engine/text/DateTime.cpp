/*
 * Keeps a point in time as one tick count and works out calendar fields from it on demand. Field
 * input is validated and turned into ticks through std::chrono's day count, and reading a date
 * runs the same conversion backwards. Additions of fractional units are rounded to milliseconds
 * and end in AddTicks, which guards the range. Zone conversions shift the ticks by the zone's
 * offset and change the kind.
 */
#include "engine/text/DateTime.h"

#include "engine/text/TimeZoneInfo.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Days from 0001-01-01 to 1970-01-01, the epoch of std::chrono::sys_days.
constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;
// An exclusive bound, one millisecond past the last whole one in range. It keeps the later cast
// and the multiplication into ticks within 64 bits.
constexpr double MaxMilliseconds = static_cast<double>(DateTime::MaxTicks / TimeSpan::TicksPerMillisecond + 1);

// Zone shifts near either end of the calendar stop at the limit here, where the public constructor
// would throw.
DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
    return DateTime(std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks), kind);
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        throw std::out_of_range("DateTime ticks out of range: " + std::to_string(ticks));
    }
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const std::optional<DateTime> value = TryCreate(year, month, day, hour, minute, second, kind);
    if (!value) {
        throw std::out_of_range("DateTime fields do not name a time: " + std::to_string(year) + "-" +
                                std::to_string(month) + "-" + std::to_string(day) + " " + std::to_string(hour) +
                                ":" + std::to_string(minute) + ":" + std::to_string(second));
    }
    *this = *value;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind) {
    // Month and day must be known to be positive before they are cast to unsigned below.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // Month lengths and leap years are settled here: 2024-02-29 passes and 2023-02-29 fails.
    if (!date.ok()) {
        return std::nullopt;
    }
    // Chrono counts from 1970, ticks from year 1. For 1970-01-01 this is 0 + 719162 days, which
    // times the ticks of a day equals UnixEpochTicks.
    const std::int64_t days = std::chrono::sys_days{date}.time_since_epoch().count() + DaysBeforeUnixEpoch;
    const std::int64_t seconds = (std::int64_t{hour} * 60 + minute) * 60 + second;
    DateTime result;
    result.ticks_ = days * TimeSpan::TicksPerDay + seconds * TimeSpan::TicksPerSecond;
    result.kind_ = kind;
    return result;
}

DateTime DateTime::WithKind(DateTimeKind kind) const {
    DateTime result = *this;
    result.kind_ = kind;
    return result;
}

DateTime::Civil DateTime::CivilDate() const {
    // Ticks are never negative, so the division drops the time of day and leaves whole days since
    // year 1. Subtracting the epoch days may go negative, which sys_days accepts for dates before
    // 1970.
    const std::chrono::sys_days days{std::chrono::days{ticks_ / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch}};
    const std::chrono::year_month_day date{days};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

int DateTime::Year() const { return CivilDate().year; }
int DateTime::Month() const { return CivilDate().month; }
int DateTime::Day() const { return CivilDate().day; }
// Tick 0 is a midnight, so the total hours modulo 24 give the hour of the day without a calendar
// conversion. The smaller units work alike.
int DateTime::Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

DateTime DateTime::AddMilliseconds(double value, double millisecondsPerUnit) const {
    // Whole milliseconds, half away from zero, as the platform the game was written for.
    const double milliseconds = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    if (!(milliseconds > -MaxMilliseconds && milliseconds < MaxMilliseconds)) {
        throw std::out_of_range("DateTime addition out of range");
    }
    // The cast truncates toward zero, which completes the rounding begun by the added half: 1.6 ms
    // becomes 2.1 and then 2, and -1.6 becomes -2.1 and then -2.
    return AddTicks(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddDays(double days) const { return AddMilliseconds(days, 86'400'000.0); }
DateTime DateTime::AddHours(double hours) const { return AddMilliseconds(hours, 3'600'000.0); }
DateTime DateTime::AddMinutes(double minutes) const { return AddMilliseconds(minutes, 60'000.0); }
DateTime DateTime::AddSeconds(double seconds) const { return AddMilliseconds(seconds, 1000.0); }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Compares against the room left on either side instead of adding first, since the sum itself
    // could overflow for a large argument.
    if (ticks > MaxTicks - ticks_ || ticks < -ticks_) {
        throw std::out_of_range("DateTime addition out of range");
    }
    return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::ToLocalTime(const TimeZoneInfo& zone) const {
    if (kind_ == DateTimeKind::Local) {
        return *this;
    }
    // The offset is looked up by UTC ticks here. With an offset of +2 hours, 23:00 becomes 01:00
    // of the next day.
    return Clamped(ticks_ + zone.GetUtcOffset(ticks_).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime(const TimeZoneInfo& zone) const {
    if (kind_ == DateTimeKind::Utc) {
        return *this;
    }
    // These ticks are local time, so the lookup for local ticks is needed; the offset is
    // subtracted to undo the shift to local.
    return Clamped(ticks_ - zone.GetUtcOffsetForLocal(ticks_).Ticks(), DateTimeKind::Utc);
}

} // namespace engine
