#include "engine/text/SystemTimeZone.h"

#include "engine/text/DateTime.h"

#include <ctime>

namespace engine {

TimeSpan SystemTimeZone::GetUtcOffset(std::int64_t utcTicks) const {
    const std::int64_t sinceEpoch = utcTicks - DateTime::UnixEpochTicks;
    // Floor division, so instants before 1970 fall in the right second.
    std::int64_t seconds = sinceEpoch / TimeSpan::TicksPerSecond;
    if (sinceEpoch % TimeSpan::TicksPerSecond < 0) {
        --seconds;
    }
    const auto instant = static_cast<std::time_t>(seconds);
    // Re-reads TZ only when it changed, so a zone switched at run time is seen.
    tzset();
    std::tm local{};
    if (localtime_r(&instant, &local) == nullptr) {
        return TimeSpan();
    }
    return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

} // namespace engine
