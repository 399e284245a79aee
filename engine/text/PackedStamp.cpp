/*
 * Stores an instant as one int64 and reads it back. Packing converts to UTC ticks and sets the top
 * bit; unpacking masks the flag bits off and converts to the zone's local time.
 */
#include "engine/text/PackedStamp.h"

#include "engine/text/NumberParse.h"
#include "engine/text/TimeZoneInfo.h"

namespace engine {

namespace {

constexpr std::uint64_t LocalFlag = 0x8000000000000000ULL;
// Clears the top two bits, so a stamp without LocalFlag reads the same as one with it.
constexpr std::uint64_t TicksMask = 0x3FFFFFFFFFFFFFFFULL;

} // namespace

std::int64_t PackStamp(DateTime instant, const TimeZoneInfo& zone) {
    const auto ticks = static_cast<std::uint64_t>(instant.ToUniversalTime(zone).Ticks());
    return static_cast<std::int64_t>(LocalFlag | ticks);
}

std::string PackedStampText(DateTime instant, const TimeZoneInfo& zone) {
    return std::to_string(PackStamp(instant, zone));
}

DateTime UnpackStamp(std::int64_t stamp, const TimeZoneInfo& zone) {
    const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(stamp) & TicksMask);
    return DateTime(ticks, DateTimeKind::Utc).ToLocalTime(zone);
}

std::optional<DateTime> TryReadPackedStamp(std::string_view text, const TimeZoneInfo& zone) {
    const std::optional<std::int64_t> stamp = TryParseInt64(text);
    // Checked on the masked ticks before UnpackStamp, which would throw for them.
    if (!stamp || (static_cast<std::uint64_t>(*stamp) & TicksMask) > static_cast<std::uint64_t>(DateTime::MaxTicks)) {
        return std::nullopt;
    }
    return UnpackStamp(*stamp, zone);
}

} // namespace engine
