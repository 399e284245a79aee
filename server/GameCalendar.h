#pragma once

#include <cstdint>

namespace zereziv::server {

// Days of the game: a day starts at midnight UTC moved by the configured offset; day 0 is 1970-01-01.
class GameCalendar {
public:
    explicit GameCalendar(std::int64_t dayOffsetSeconds) : offset_(dayOffsetSeconds) {}

    std::int64_t Day(std::int64_t now) const;
    // Weeks of game days, starting on Mondays: week index floor((day + 3) / 7).
    std::int64_t Week(std::int64_t now) const { return WeekOfDay(Day(now)); }
    static std::int64_t WeekOfDay(std::int64_t day);
    // The ISO week number (1 to 53) of a week index, the number players are shown.
    static std::int32_t WeekOfYear(std::int64_t week);
    // Seconds from now to the start of the next day, 1..86400.
    std::int32_t SecondsToNextDay(std::int64_t now) const;

private:
    std::int64_t offset_;
};

} // namespace zereziv::server
