/*
 * Checks that enum values print and parse through a name table declared next to each enum. A value
 * without an entry prints as its number, but parsing accepts only exact names, so such output
 * cannot be read back. Format uses the same table.
 */
#include "engine/core/Exceptions.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace dress {

enum class Holder { Hat = 1, Shoe = 2, Glove = 3 };
// A printed name need not match the identifier, nor be ASCII.
ZZ_ENUM_NAMES(Holder, {Holder::Hat, "帽子"}, {Holder::Shoe, "Shoe"}, {Holder::Glove, "手套"})

enum class Signal : std::int8_t { Low = -3, High = 3 };
// High has no entry, which lets the tests see a declared value fall back to its number.
ZZ_ENUM_NAMES(Signal, {Signal::Low, "Low"})

enum AdsType { Reward, Banner, Interstitial };
ZZ_ENUM_NAMES(AdsType, {Reward, "Reward"}, {Banner, "Banner"}, {Interstitial, "Interstitial"})

} // namespace dress

namespace {

using dress::AdsType;
using dress::Holder;
using dress::Signal;
using engine::EnumToString;
using engine::TryParseEnum;

TEST(EnumNamesTest, ValuesPrintTheirExactNameOrTheirDigits) {
    EXPECT_EQ(EnumToString(Holder::Hat), "帽子");
    EXPECT_EQ(EnumToString(Holder::Shoe), "Shoe");
    EXPECT_EQ(EnumToString(static_cast<Holder>(7)), "7");
    EXPECT_EQ(EnumToString(Signal::Low), "Low");
    EXPECT_EQ(EnumToString(Signal::High), "3");
    // The underlying type is an 8-bit integer, which streams would print as a character; the
    // digits and the sign must appear instead.
    EXPECT_EQ(EnumToString(static_cast<Signal>(-5)), "-5");
    EXPECT_EQ(EnumToString(dress::Banner), "Banner");
}

TEST(EnumNamesTest, ParsingTakesTheExactNameOnly) {
    EXPECT_EQ(TryParseEnum<Holder>("手套"), Holder::Glove);
    EXPECT_EQ(TryParseEnum<Holder>("Shoe"), Holder::Shoe);
    EXPECT_EQ(TryParseEnum<Holder>("shoe"), std::nullopt);
    EXPECT_EQ(TryParseEnum<Holder>("Shoe "), std::nullopt);
    EXPECT_EQ(TryParseEnum<Holder>("2"), std::nullopt);
    EXPECT_EQ(TryParseEnum<Holder>(""), std::nullopt);
    EXPECT_EQ(TryParseEnum<AdsType>("Interstitial"), dress::Interstitial);
}

TEST(EnumNamesTest, FormatUsesTheNameTable) {
    EXPECT_EQ(engine::Format("BodySelect_{0}", Holder::Hat), "BodySelect_帽子");
    EXPECT_EQ(engine::Format("OpenPanel_{0}", dress::Reward), "OpenPanel_Reward");
    EXPECT_EQ(engine::Format("{0}", static_cast<Holder>(9)), "9");
    EXPECT_EQ(engine::Format("{0:D}|{0:G}", Holder::Glove), "3|手套");
    // Width counts characters, not bytes: two characters get two spaces, although their UTF-8 text
    // is longer than four bytes.
    EXPECT_EQ(engine::Format("{0,-4}|", Holder::Hat), "帽子  |");
    EXPECT_THROW(engine::Format("{0:D2}", Holder::Hat), engine::FormatException);
}

} // namespace
