#include "engine/text/TimeZoneInfo.h"

namespace engine {

TimeSpan TimeZoneInfo::GetUtcOffsetForLocal(std::int64_t localTicks) const {
    // Zones change their offset at most once within a day of any instant, so
    // the offsets a day either side are the only candidates.
    const TimeSpan before = GetUtcOffset(localTicks - TimeSpan::TicksPerDay);
    const TimeSpan after = GetUtcOffset(localTicks + TimeSpan::TicksPerDay);
    if (GetUtcOffset(localTicks - after.Ticks()) == after) {
        return after;
    }
    return before;
}

} // namespace engine
