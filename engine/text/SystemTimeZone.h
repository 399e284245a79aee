#pragma once

#include "engine/text/TimeZoneInfo.h"

namespace engine {

// The device's own zone, as the C library sees it (TZ and the zone database),
// daylight-saving changes included.
class SystemTimeZone : public TimeZoneInfo {
public:
    TimeSpan GetUtcOffset(std::int64_t utcTicks) const override;
};

} // namespace engine
