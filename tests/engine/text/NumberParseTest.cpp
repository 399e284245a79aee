/*
 * Pins down which texts the number parsers accept and what value comes out, with std::nullopt
 * standing for text that is malformed or out of range. The integer and floating-point parsers are
 * checked at their limits and on near misses, and the version parser on dotted text. Table rows
 * print their text in quotes on failure, so that surrounding blanks can be seen.
 */
#include "engine/text/NumberParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

using engine::TryParseDouble;
using engine::TryParseFloat;
using engine::TryParseInt16;
using engine::TryParseInt32;
using engine::TryParseInt64;
using engine::TryParseVersionNumber;

// White space is dropped around the whole text but not inside it: " 42 " reads as 42, while "- 1"
// and "1 2" fail. The limits are exact, so 2147483647 passes and 2147483648 does not, and a
// twenty-digit text must fail instead of wrapping round.
TEST(NumberParseTest, Int32TakesSignDigitsAndSurroundingWhiteSpaceOnly) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> expected;
    };
    const Case cases[] = {
        {"123", 123},
        {" 42 ", 42},
        {"\t-7\r\n", -7},
        {"+5", 5},
        {"-0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"12a", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"1 2", std::nullopt},
        {"- 1", std::nullopt},
        {"1.0", std::nullopt},
        {"1,000", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"\xD9\xA1", std::nullopt}, // ARABIC-INDIC DIGIT ONE
    };
    for (const Case& item : cases) {
        EXPECT_EQ(TryParseInt32(item.text), item.expected) << '"' << item.text << '"';
    }
}

// The limits belong to the result type: 32768 fails for Int16 though it would fit Int32.
// 9223372036854775808 is one too large, yet with a minus sign it is the valid minimum, so the
// range check has to take the sign into account.
TEST(NumberParseTest, Int16AndInt64HaveTheirOwnRanges) {
    EXPECT_EQ(TryParseInt16("32767"), std::int16_t{32767});
    EXPECT_EQ(TryParseInt16("-32768"), std::int16_t{-32768});
    EXPECT_EQ(TryParseInt16("32768"), std::nullopt);
    EXPECT_EQ(TryParseInt16(" 12 "), std::int16_t{12});
    EXPECT_EQ(TryParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(TryParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(TryParseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(TryParseInt64("-8585000000000000000"), std::int64_t{-8585000000000000000});
}

// Overflow and underflow differ: 1e39 is beyond the float range and gives nullopt, while 1e-50 is
// accepted as 0. The decimal separator is the point, and Infinity must be spelled out.
TEST(NumberParseTest, FloatsAreInvariant) {
    struct Case {
        const char* text;
        std::optional<float> expected;
    };
    const Case cases[] = {
        {"1.5", 1.5f},
        {" -0.25 ", -0.25f},
        {"+3", 3.0f},
        {"1e3", 1000.0f},
        {"2.5E-1", 0.25f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"69.3", 69.3f},
        {"1e-50", 0.0f},
        {"0.000", 0.0f},
        {"Infinity", std::numeric_limits<float>::infinity()},
        {"-Infinity", -std::numeric_limits<float>::infinity()},
        {"1e39", std::nullopt},
        {"1,5", std::nullopt},
        {"abc", std::nullopt},
        {"1e", std::nullopt},
        {"e5", std::nullopt},
        {".", std::nullopt},
        {"", std::nullopt},
        {"1.5f", std::nullopt},
        {"inf", std::nullopt},
        {"0x1p3", std::nullopt},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(TryParseFloat(item.text), item.expected) << '"' << item.text << '"';
    }
    // NaN is not equal to itself, so a table row would fail even on the right result. The
    // assertion stops the test before an empty optional is dereferenced.
    const std::optional<float> nan = TryParseFloat("NaN");
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
}

TEST(NumberParseTest, DoublesReadBackTheirNearestValue) {
    EXPECT_EQ(TryParseDouble("0.1"), 0.1);
    EXPECT_EQ(TryParseDouble("1e308"), 1e308);
    EXPECT_EQ(TryParseDouble("1e309"), std::nullopt);
    // Zeros of both signs compare equal, so this checks the underflow to zero and not its sign.
    EXPECT_EQ(TryParseDouble("-1e-400"), -0.0);
    EXPECT_EQ(TryParseDouble("123456789012345678"), 123456789012345678.0);
}

// The digits are joined into one integer, so 1.0.15 becomes 1015 and 2.3 becomes 23. Ten nines
// make 9999999999, which is refused as too large.
TEST(NumberParseTest, VersionTextIsReadWithoutItsDots) {
    EXPECT_EQ(TryParseVersionNumber("1.0.15"), 1015);
    EXPECT_EQ(TryParseVersionNumber("2.3"), 23);
    EXPECT_EQ(TryParseVersionNumber("12"), 12);
    EXPECT_EQ(TryParseVersionNumber("1.x"), std::nullopt);
    EXPECT_EQ(TryParseVersionNumber(""), std::nullopt);
    EXPECT_EQ(TryParseVersionNumber("9.9.9.9.9.9.9.9.9.9"), std::nullopt);
}

} // namespace
