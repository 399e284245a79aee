#pragma once

#include <cstdint>

namespace zereziv::server {

// Days of the game: a day starts at midnight UTC moved by the configured offset.
class GameCalendar {
public:
    explicit GameCalendar(std::int64_t dayOffsetSeconds) : offset_(dayOffsetSeconds) {}

    std::int64_t Day(std::int64_t now) const;
    // Seconds from now to the start of the next day, 1..86400.
    std::int32_t SecondsToNextDay(std::int64_t now) const;

private:
    std::int64_t offset_;
};

} // namespace zereziv::server
