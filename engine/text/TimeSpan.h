#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A signed duration in ticks of 100 ns. Whole components (Days, Hours,
// Minutes, Seconds) truncate toward zero and carry the span's sign.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // Throws std::out_of_range when the total does not fit.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds);

    // Rounded to the nearest millisecond; NaN or too large a value throws std::overflow_error.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr std::int64_t Ticks() const { return ticks_; }

    int Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;
    int Milliseconds() const;

    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    // Whole seconds truncated toward zero, saturated at the int32 limits.
    std::int32_t TotalSecondsAsInt32() const;

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    friend constexpr TimeSpan operator+(TimeSpan left, TimeSpan right) { return TimeSpan(left.ticks_ + right.ticks_); }
    friend constexpr TimeSpan operator-(TimeSpan left, TimeSpan right) { return TimeSpan(left.ticks_ - right.ticks_); }
    friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
    friend constexpr std::strong_ordering operator<=>(TimeSpan, TimeSpan) = default;

private:
    std::int64_t ticks_ = 0;
};

} // namespace engine
