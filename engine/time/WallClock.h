#pragma once

#include "engine/text/DateTime.h"
#include "engine/text/FixedOffsetTimeZone.h"
#include "engine/text/SystemTimeZone.h"
#include "engine/text/TimeZoneInfo.h"

namespace engine {

// The calendar clock (dates, daily resets, time away), independent of the frame clock.
// The game reads the system's; tests move a manual one.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime UtcNow() const = 0;
    virtual const TimeZoneInfo& TimeZone() const = 0;
    DateTime Now() const { return UtcNow().ToLocalTime(TimeZone()); }
    // Seconds since 1970-01-01 UTC.
    std::int64_t UnixSeconds() const { return (UtcNow().Ticks() - DateTime::UnixEpochTicks) / 10'000'000; }

    // The clock that static date helpers read; nullptr until a world binds one.
    static WallClock* Current();
    static void Bind(WallClock* clock);
};

class SystemWallClock final : public WallClock {
public:
    DateTime UtcNow() const override;
    const TimeZoneInfo& TimeZone() const override { return zone_; }

private:
    SystemTimeZone zone_;
};

class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(DateTime utcNow = DateTime(2026, 1, 1, 8, 0, 0, DateTimeKind::Utc),
                             TimeSpan offset = TimeSpan::FromHours(8))
        : now_(utcNow.WithKind(DateTimeKind::Utc)), zone_(offset) {}
    DateTime UtcNow() const override { return now_; }
    const TimeZoneInfo& TimeZone() const override { return zone_; }

    void SetUtcNow(DateTime utcNow) { now_ = utcNow.WithKind(DateTimeKind::Utc); }
    void Advance(TimeSpan span) { now_ = now_ + span; }
    void SetOffset(TimeSpan offset) { zone_ = FixedOffsetTimeZone(offset); }

private:
    DateTime now_;
    FixedOffsetTimeZone zone_;
};

} // namespace engine
