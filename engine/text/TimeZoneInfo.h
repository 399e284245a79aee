#pragma once

#include "engine/text/TimeSpan.h"

#include <cstdint>

namespace engine {

// A time zone: the offset from UTC that is in force at an instant.
class TimeZoneInfo {
public:
    virtual ~TimeZoneInfo() = default;

    // utcTicks: an instant as UTC ticks since 0001-01-01.
    virtual TimeSpan GetUtcOffset(std::int64_t utcTicks) const = 0;

    // The offset for a local wall time. A wall time that occurs twice when
    // clocks go back takes the offset after the change; one skipped when
    // clocks go forward takes the offset before it.
    TimeSpan GetUtcOffsetForLocal(std::int64_t localTicks) const;
};

} // namespace engine
