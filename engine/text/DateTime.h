#pragma once

#include "engine/text/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>

namespace engine {

class TimeZoneInfo;

enum class DateTimeKind { Unspecified, Utc, Local };

// A date and time of day in ticks of 100 ns since 0001-01-01 00:00:00 (the
// proleptic Gregorian calendar), up to 9999-12-31 23:59:59.9999999, with a
// kind. Comparisons and differences look at the ticks only, not the kind.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Throws std::out_of_range outside [0, MaxTicks].
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour, int minute, int second,
                                             DateTimeKind kind = DateTimeKind::Unspecified);
    // The same ticks with another kind.
    DateTime WithKind(DateTimeKind kind) const;

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;

    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    // Rounded to the nearest millisecond; a result outside the range throws std::out_of_range.
    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddTicks(std::int64_t ticks) const;

    // A Local value is returned as it is; Utc and Unspecified values are read as UTC.
    DateTime ToLocalTime(const TimeZoneInfo& zone) const;
    // A Utc value is returned as it is; Local and Unspecified values are read as local time.
    DateTime ToUniversalTime(const TimeZoneInfo& zone) const;

    friend TimeSpan operator-(DateTime left, DateTime right) { return TimeSpan(left.ticks_ - right.ticks_); }
    friend DateTime operator+(DateTime left, TimeSpan right) { return left.AddTicks(right.Ticks()); }
    friend DateTime operator-(DateTime left, TimeSpan right) { return left.AddTicks(-right.Ticks()); }
    friend bool operator==(DateTime left, DateTime right) { return left.ticks_ == right.ticks_; }
    friend std::strong_ordering operator<=>(DateTime left, DateTime right) { return left.ticks_ <=> right.ticks_; }

private:
    struct Civil {
        int year;
        int month;
        int day;
    };
    Civil CivilDate() const;
    DateTime AddMilliseconds(double value, double millisecondsPerUnit) const;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

} // namespace engine
