/*
 * Checks dates held as a tick count with a kind (UTC, local or unspecified), the spans between
 * them, and their conversion between time zones. Fields are turned into ticks and read back, so
 * the tests concentrate on calendar limits, rounding and the ends of the range. Arithmetic past
 * either end throws, while a zone conversion clamps. The system zone tests change the TZ variable,
 * which the whole process shares, and their fixture puts it back after each test.
 */
#include "engine/text/DateTime.h"
#include "engine/text/FixedOffsetTimeZone.h"
#include "engine/text/SystemTimeZone.h"
#include "engine/text/TimeSpan.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::FixedOffsetTimeZone;
using engine::TimeSpan;

TEST(DateTimeTest, FieldsComeBackFromTicks) {
    const DateTime value(2020, 2, 29, 13, 45, 30);
    EXPECT_EQ(value.Year(), 2020);
    EXPECT_EQ(value.Month(), 2);
    EXPECT_EQ(value.Day(), 29);
    EXPECT_EQ(value.Hour(), 13);
    EXPECT_EQ(value.Minute(), 45);
    EXPECT_EQ(value.Second(), 30);
    EXPECT_EQ(value.Kind(), DateTimeKind::Unspecified);
    // Ticks count from the start of year 1, so the earliest date is zero.
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    // MaxTicks is the last tick of the year 9999; the last whole second begins TicksPerSecond - 1
    // ticks before it.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).Ticks(), DateTime::MaxTicks - (TimeSpan::TicksPerSecond - 1));
    EXPECT_EQ(DateTime(DateTime::MaxTicks).Year(), 9999);
    // Date drops the time of day but keeps the kind.
    const DateTime date = DateTime(2021, 3, 4, 14, 5, 9, DateTimeKind::Local).Date();
    EXPECT_EQ(date, DateTime(2021, 3, 4));
    EXPECT_EQ(date.Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime(2021, 3, 4, 14, 5, 9).TimeOfDay(), TimeSpan(14, 5, 9));
}

TEST(DateTimeTest, FieldsThatNameNoTimeAreRefused) {
    struct Case {
        int year, month, day, hour, minute, second;
    };
    // Each row breaks one rule. 1900 is no leap year, because a century year must be divisible by
    // 400, while 2000 below is one. Second 60 is refused, so leap seconds cannot be expressed.
    const Case cases[] = {
        {2019, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2021, 4, 31, 0, 0, 0}, {2021, 13, 1, 0, 0, 0},
        {2021, 0, 1, 0, 0, 0},  {2021, 1, 0, 0, 0, 0},  {2021, 1, 1, 24, 0, 0}, {2021, 1, 1, 0, 60, 0},
        {2021, 1, 1, 0, 0, 60}, {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0}, {2021, 1, 1, -1, 0, 0},
    };
    for (const Case& c : cases) {
        // The same bad fields give an empty result here and an exception from the constructor.
        EXPECT_EQ(DateTime::TryCreate(c.year, c.month, c.day, c.hour, c.minute, c.second), std::nullopt)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
        EXPECT_THROW(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second), std::out_of_range);
    }
    EXPECT_TRUE(DateTime::TryCreate(2000, 2, 29, 23, 59, 59).has_value());
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    // MaxTicks itself is still valid, so the first refused value is one above it.
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
}

TEST(DateTimeTest, AddingCrossesDaysMonthsAndYears) {
    const DateTime start(2020, 12, 31, 23, 59, 59, DateTimeKind::Utc);
    EXPECT_EQ(start.AddSeconds(1), DateTime(2021, 1, 1));
    // The comparison above ignores the kind, so this line proves that adding keeps it.
    EXPECT_EQ(start.AddSeconds(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(start.AddDays(1.5), DateTime(2021, 1, 2, 11, 59, 59));
    // 2020 has 366 days, so going back 365 from 31 December stays within the year and lands on 1
    // January.
    EXPECT_EQ(start.AddDays(-365), DateTime(2020, 1, 1, 23, 59, 59));
    EXPECT_EQ(DateTime(2021, 3, 1).AddSeconds(-1), DateTime(2021, 2, 28, 23, 59, 59));
    EXPECT_EQ(DateTime(2021, 3, 1).AddHours(-0.5), DateTime(2021, 2, 28, 23, 30, 0));
    EXPECT_EQ(DateTime(2021, 3, 1).AddMinutes(90), DateTime(2021, 3, 1, 1, 30, 0));
    // Additions are whole milliseconds: 1e-7 days is 8.64 ms.
    EXPECT_EQ(DateTime(2021, 3, 1).AddDays(1e-7).Ticks() - DateTime(2021, 3, 1).Ticks(),
              9 * TimeSpan::TicksPerMillisecond);
    // Four arguments are days, hours, minutes and seconds; with three the days are left out.
    EXPECT_EQ(DateTime(2021, 3, 1) + TimeSpan(1, 2, 3, 4), DateTime(2021, 3, 2, 2, 3, 4));
    EXPECT_EQ(DateTime(2021, 3, 1) - TimeSpan(0, 0, 1), DateTime(2021, 2, 28, 23, 59, 59));
    EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), std::out_of_range);
    EXPECT_THROW(DateTime(1, 1, 1).AddSeconds(-1), std::out_of_range);
    // Neither NaN nor 1e300 fits an integer tick count, and in C++ such a cast is undefined, so
    // both must be refused before any conversion.
    EXPECT_THROW(DateTime(2021, 1, 1).AddDays(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
    EXPECT_THROW(DateTime(2021, 1, 1).AddDays(1e300), std::out_of_range);
}

TEST(DateTimeTest, DifferencesGiveTotalsAndWholeComponents) {
    const TimeSpan span = DateTime(2021, 3, 2, 2, 3, 4) - DateTime(2021, 3, 1);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    // One day, 2 hours, 3 minutes and 4 seconds are 86400 + 7200 + 180 + 4 = 93784 seconds.
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.0);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 93784.0 / 86400.0);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 93784.0 / 3600.0);
    const TimeSpan back = -span;
    // Every component of a negative span carries the minus sign; the days are not rounded down to
    // -2 with positive hours.
    EXPECT_EQ(back.Days(), -1);
    EXPECT_EQ(back.Hours(), -2);
    EXPECT_EQ(back.Minutes(), -3);
    EXPECT_EQ(back.Seconds(), -4);
    EXPECT_DOUBLE_EQ(back.TotalSeconds(), -93784.0);
    // Milliseconds is the part left after whole seconds, 500, and not the total of 1500.
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Milliseconds(), 500);
    EXPECT_EQ(TimeSpan::FromDays(0.5), TimeSpan(12, 0, 0));
    EXPECT_EQ(TimeSpan::FromMinutes(-1.5), -TimeSpan(0, 1, 30));
    // Less than half a millisecond rounds to an empty span.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.4), TimeSpan());
    EXPECT_LT(TimeSpan(0, 0, 1), TimeSpan(0, 1, 0));
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), std::overflow_error);
    // An overflow from whole components throws a different type than one from a double.
    EXPECT_THROW(TimeSpan(std::numeric_limits<int>::max(), 0, 0, 0), std::out_of_range);
}

TEST(DateTimeTest, SpanToInt32TruncatesTowardZeroAndSaturates) {
    struct Case {
        TimeSpan span;
        std::int32_t seconds;
    };
    // 24855 days, 3 hours, 14 minutes and 7 seconds are exactly 2147483647 seconds, the highest
    // 32-bit value. One second more must stay there and not wrap to a negative number.
    const Case cases[] = {
        {TimeSpan::FromSeconds(1.9), 1},
        {TimeSpan::FromSeconds(-1.9), -1},
        {TimeSpan::FromMilliseconds(-999), 0},
        {TimeSpan(24855, 3, 14, 7), std::numeric_limits<std::int32_t>::max()},
        {TimeSpan(24855, 3, 14, 8), std::numeric_limits<std::int32_t>::max()},
        {TimeSpan::FromDays(30000), std::numeric_limits<std::int32_t>::max()},
        {-TimeSpan::FromDays(30000), std::numeric_limits<std::int32_t>::min()},
        {DateTime(2021, 1, 1) - DateTime(1, 1, 1), std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(item.span.TotalSecondsAsInt32(), item.seconds) << item.span.Ticks();
    }
}

TEST(DateTimeTest, FixedZonesConvertByKind) {
    const FixedOffsetTimeZone china(TimeSpan(8, 0, 0));
    const DateTime utc(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime(china);
    EXPECT_EQ(local, DateTime(2020, 1, 1, 8, 0, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToLocalTime(china), local);
    EXPECT_EQ(local.ToUniversalTime(china), utc);
    EXPECT_EQ(local.ToUniversalTime(china).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc.ToUniversalTime(china), utc);
    const DateTime plain(2020, 1, 1, 8, 0, 0);
    // A date of unspecified kind counts as UTC when converted to local time and as local when
    // converted to UTC. So 08:00 becomes 16:00 here and 00:00 in the next line.
    EXPECT_EQ(plain.ToLocalTime(china), DateTime(2020, 1, 1, 16, 0, 0));
    EXPECT_EQ(plain.ToUniversalTime(china), DateTime(2020, 1, 1, 0, 0, 0));
    // Results past either end clamp, as the platform does.
    EXPECT_EQ(DateTime(1, 1, 1).ToUniversalTime(china).Ticks(), 0);
    EXPECT_EQ(DateTime(DateTime::MaxTicks).ToLocalTime(china).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(plain.WithKind(DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
}

// Runs with TZ set to a POSIX rule (no zone database needed) and restores it after.
class SystemZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* saved = std::getenv("TZ");
        // Remembers whether TZ was set at all, since an empty TZ is not the same as none.
        hadZone_ = saved != nullptr;
        // Copies the text, because the pointer from getenv may become invalid once setenv runs.
        savedZone_ = hadZone_ ? saved : "";
    }
    void TearDown() override {
        if (hadZone_) {
            setenv("TZ", savedZone_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // Makes the C library read the restored value; without it, later tests could still run
        // with the old rule.
        tzset();
    }
    // Does not call tzset, so SystemTimeZone itself has to pick up the new rule.
    static void UseZone(const char* rule) { setenv("TZ", rule, 1); }

    static DateTime Utc(int year, int month, int day, int hour, int minute) {
        return DateTime(year, month, day, hour, minute, 0, DateTimeKind::Utc);
    }
    static DateTime Local(int year, int month, int day, int hour, int minute) {
        return DateTime(year, month, day, hour, minute, 0, DateTimeKind::Local);
    }

private:
    bool hadZone_ = false;
    std::string savedZone_;
};

TEST_F(SystemZoneTest, DaylightSavingChangesTheOffset) {
    // POSIX counts offsets westward, so -1 means one hour ahead of UTC. Summer time runs from the
    // last Sunday in March, at 02:00 by default, to the last Sunday in October at 03:00.
    UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
    const engine::SystemTimeZone zone;
    // GetUtcOffset takes ticks in UTC, not in local time.
    EXPECT_EQ(zone.GetUtcOffset(Utc(2021, 1, 15, 12, 0).Ticks()), TimeSpan(1, 0, 0));
    EXPECT_EQ(zone.GetUtcOffset(Utc(2021, 7, 15, 12, 0).Ticks()), TimeSpan(2, 0, 0));
    EXPECT_EQ(Utc(2021, 7, 15, 12, 0).ToLocalTime(zone), Local(2021, 7, 15, 14, 0));
    EXPECT_EQ(Local(2021, 7, 15, 14, 0).ToUniversalTime(zone), Utc(2021, 7, 15, 12, 0));
    // Far before the Unix epoch the rule must still give the winter offset.
    EXPECT_EQ(zone.GetUtcOffset(Utc(1601, 1, 1, 0, 0).Ticks()), TimeSpan(1, 0, 0));

    // 02:30 on 31 October happens twice: the later, standard offset is taken.
    EXPECT_EQ(Local(2021, 10, 31, 2, 30).ToUniversalTime(zone), Utc(2021, 10, 31, 1, 30));
    // 02:30 on 28 March never happens: the offset before the change is taken.
    EXPECT_EQ(Local(2021, 3, 28, 2, 30).ToUniversalTime(zone), Utc(2021, 3, 28, 1, 30));
}

TEST_F(SystemZoneTest, ZonesWestOfUtcResolveChangesTheSameWay) {
    UseZone("EST5EDT,M3.2.0,M11.1.0");
    const engine::SystemTimeZone zone;
    EXPECT_EQ(Local(2021, 1, 15, 7, 0).ToUniversalTime(zone), Utc(2021, 1, 15, 12, 0));
    // 01:30 occurs twice on this day. The standard offset of five hours gives 06:30 UTC; the
    // summer offset would give 05:30.
    EXPECT_EQ(Local(2021, 11, 7, 1, 30).ToUniversalTime(zone), Utc(2021, 11, 7, 6, 30));
    // 02:30 is skipped on this day, and the five hours in force before the change give 07:30 UTC.
    EXPECT_EQ(Local(2021, 3, 14, 2, 30).ToUniversalTime(zone), Utc(2021, 3, 14, 7, 30));
    // The zone object made under the earlier rule must answer by the new one, so it may not hold
    // on to an old offset.
    UseZone("UTC0");
    EXPECT_EQ(zone.GetUtcOffset(Utc(2021, 7, 1, 0, 0).Ticks()), TimeSpan());
}

} // namespace
