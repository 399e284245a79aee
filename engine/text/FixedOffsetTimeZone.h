#pragma once

#include "engine/text/TimeZoneInfo.h"

namespace engine {

// A zone whose offset never changes (UTC with a zero offset).
class FixedOffsetTimeZone : public TimeZoneInfo {
public:
    explicit FixedOffsetTimeZone(TimeSpan offset) : offset_(offset) {}

    TimeSpan GetUtcOffset(std::int64_t utcTicks) const override;

private:
    TimeSpan offset_;
};

} // namespace engine
