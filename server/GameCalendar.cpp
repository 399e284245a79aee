#include "server/GameCalendar.h"

namespace zereziv::server {

namespace {

constexpr std::int64_t kDaySeconds = 86400;

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

} // namespace

std::int64_t GameCalendar::Day(std::int64_t now) const {
    return FloorDiv(now + offset_, kDaySeconds);
}

std::int32_t GameCalendar::SecondsToNextDay(std::int64_t now) const {
    return static_cast<std::int32_t>((Day(now) + 1) * kDaySeconds - (now + offset_));
}

} // namespace zereziv::server
