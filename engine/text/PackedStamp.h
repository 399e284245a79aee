#pragma once

#include "engine/text/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeZoneInfo;

// An instant packed in one int64: the top bit set over its UTC ticks, so the
// signed value (and its decimal text) is negative. Local and Unspecified
// values are read as local time in the given zone.
std::int64_t PackStamp(DateTime instant, const TimeZoneInfo& zone);
std::string PackedStampText(DateTime instant, const TimeZoneInfo& zone);

// The low 62 bits are the UTC ticks; the result is that instant as local
// time in the zone. Ticks past the last valid day throw std::out_of_range.
DateTime UnpackStamp(std::int64_t stamp, const TimeZoneInfo& zone);
// Fails for text that is not an int64 or a stamp out of range.
std::optional<DateTime> TryReadPackedStamp(std::string_view text, const TimeZoneInfo& zone);

} // namespace engine
