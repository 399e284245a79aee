/*
 * Checks the packing of a DateTime into a signed 64-bit stamp, its text form, and the way back.
 * Packing turns a local time into UTC ticks by means of the given zone and sets the top bit;
 * unpacking drops the high bits and applies the zone's offset again. Text that cannot be read
 * gives an empty optional, while an unusable stamp passed as a number throws.
 */
#include "engine/text/FixedOffsetTimeZone.h"
#include "engine/text/PackedStamp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::FixedOffsetTimeZone;
using engine::TimeSpan;

TEST(PackedStampTest, StampIsTheTopBitOverUtcTicksAndReadsBackAsLocalTime) {
    const FixedOffsetTimeZone china(TimeSpan(8, 0, 0));
    const DateTime local(2021, 6, 1, 12, 0, 0, DateTimeKind::Local);
    // Noon at UTC+8 is 04:00 UTC, so these ticks are expected below the top bit.
    const std::int64_t utcTicks = DateTime(2021, 6, 1, 4, 0, 0).Ticks();

    const std::int64_t stamp = engine::PackStamp(local, china);
    EXPECT_EQ(stamp, static_cast<std::int64_t>(0x8000000000000000ULL | static_cast<std::uint64_t>(utcTicks)));
    // The top bit is the sign bit of the signed result, hence the negative stamp and the leading
    // minus in its text.
    EXPECT_LT(stamp, 0);
    const std::string text = engine::PackedStampText(local, china);
    EXPECT_EQ(text, std::to_string(stamp));
    EXPECT_EQ(text.front(), '-');

    const DateTime back = engine::UnpackStamp(stamp, china);
    EXPECT_EQ(back, local);
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    EXPECT_EQ(engine::TryReadPackedStamp(text, china), local);

    // The same instant read in another zone, and with the UTC kind bit set as well.
    const FixedOffsetTimeZone utc(TimeSpan{});
    EXPECT_EQ(engine::UnpackStamp(stamp, utc), DateTime(2021, 6, 1, 4, 0, 0));
    // Bit 62 is set too; left in place it would add 2^62 to the ticks.
    const auto withKindBit = static_cast<std::int64_t>(static_cast<std::uint64_t>(stamp) | 0x4000000000000000ULL);
    EXPECT_EQ(engine::UnpackStamp(withKindBit, china), local);
}

TEST(PackedStampTest, UtcInstantsPackTheirOwnTicks) {
    // A Utc time is packed without a shift, but reading it at UTC-5 turns 08:00 into 03:00.
    const FixedOffsetTimeZone zone(-TimeSpan(5, 0, 0));
    const DateTime utc(2020, 2, 20, 8, 0, 0, DateTimeKind::Utc);
    const std::int64_t stamp = engine::PackStamp(utc, zone);
    EXPECT_EQ(static_cast<std::uint64_t>(stamp) & 0x3FFFFFFFFFFFFFFFULL, static_cast<std::uint64_t>(utc.Ticks()));
    EXPECT_EQ(engine::UnpackStamp(stamp, zone), DateTime(2020, 2, 20, 3, 0, 0));
}

TEST(PackedStampTest, UnreadableStampsAreReported) {
    const FixedOffsetTimeZone zone(TimeSpan{});
    // All 62 tick bits are set here. The text is a valid 64-bit integer, so it is the DateTime
    // range that refuses it and not the digit parser.
    const std::string tooLate = std::to_string(static_cast<std::int64_t>(0xBFFFFFFFFFFFFFFFULL));
    const char* const texts[] = {"", "abc", "-12a", "99999999999999999999", tooLate.c_str()};
    for (const char* text : texts) {
        EXPECT_EQ(engine::TryReadPackedStamp(text, zone), std::nullopt) << text;
    }
    EXPECT_THROW(engine::UnpackStamp(static_cast<std::int64_t>(0xBFFFFFFFFFFFFFFFULL), zone), std::out_of_range);
}

} // namespace
