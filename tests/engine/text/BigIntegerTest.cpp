/*
 * Checks whole numbers of unlimited size: arithmetic, comparison, decimal text and conversion to
 * 64 bits. Small operands pin down the sign rules, and values past the 64-bit range prove that
 * carries and borrows cross the machine word. Large operands are read from text and results are
 * often compared as text, so many arithmetic checks also depend on parsing and printing.
 */
#include "engine/text/BigInteger.h"
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

using engine::BigInteger;

// Bad text is recorded as a failure without stopping the test; the caller then goes on with zero.
BigInteger Parse(const char* text) {
    const std::optional<BigInteger> value = BigInteger::TryParse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(BigInteger());
}

TEST(BigIntegerTest, DivisionTruncatesAndTheRemainderTakesTheDividendsSign) {
    struct Case {
        int dividend;
        int divisor;
        int quotient;
        int remainder;
    };
    // Each row keeps dividend = quotient * divisor + remainder. For -7 / 2 that is -3 * 2 - 1: the
    // quotient moves toward zero, not down to -4.
    const Case cases[] = {
        {7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1}, {6, 3, 2, 0}, {-1, 5, 0, -1},
    };
    for (const Case& item : cases) {
        const BigInteger dividend(item.dividend);
        EXPECT_EQ(dividend / item.divisor, BigInteger(item.quotient)) << item.dividend << "/" << item.divisor;
        EXPECT_EQ(dividend % item.divisor, BigInteger(item.remainder)) << item.dividend << "%" << item.divisor;
    }
    const BigInteger big = Parse("-100000000000000000000000000001");
    EXPECT_EQ((big / 10).ToString(), "-10000000000000000000000000000");
    EXPECT_EQ((big % 10).ToString(), "-1");
    EXPECT_THROW(big / 0, std::domain_error);
    // A default constructed value is zero, so it must be refused as a divisor just like the plain
    // 0 above.
    EXPECT_THROW(big % BigInteger(), std::domain_error);
}

TEST(BigIntegerTest, ArithmeticBeyondSixtyFourBits) {
    const BigInteger a = Parse("123456789012345678901234567890");
    const BigInteger b = Parse("987654321098765432109876543210");
    EXPECT_EQ((a * b).ToString(), "121932631137021795226185032733622923332237463801111263526900");
    EXPECT_EQ((a + b).ToString(), "1111111110111111111011111111100");
    EXPECT_EQ((a - b).ToString(), "-864197532086419753208641975320");
    EXPECT_EQ((-a).ToString(), "-123456789012345678901234567890");
    // The carry out of a full 64-bit word must open a new one: the result is 2 to the power 64.
    EXPECT_EQ(BigInteger(std::numeric_limits<std::uint64_t>::max()) + 1, Parse("18446744073709551616"));
    EXPECT_EQ(BigInteger(5) + 3, BigInteger(8));
    EXPECT_EQ(10 - BigInteger(3), BigInteger(7));
    BigInteger total = 1;
    for (int i = 0; i < 25; ++i) {
        total *= 10;
    }
    // Subtracting from 10 to the power 25 makes the borrow run through all the zeros and leaves 25
    // nines.
    total -= 1;
    EXPECT_EQ(total.ToString(), "9999999999999999999999999");
}

TEST(BigIntegerTest, ComparisonsFollowTheSign) {
    EXPECT_LT(BigInteger(-5), BigInteger(3));
    // Among negative numbers the one with the larger magnitude is the smaller.
    EXPECT_LT(Parse("-100000000000000000000"), BigInteger(-1));
    EXPECT_GT(Parse("100000000000000000000"), BigInteger(std::numeric_limits<std::int64_t>::max()));
    // Zero has no sign, so "-0" must not yield a second, different zero.
    EXPECT_EQ(Parse("-0"), BigInteger(0));
    EXPECT_NE(BigInteger(1), BigInteger(-1));
    EXPECT_LE(BigInteger(2), BigInteger(2));
}

TEST(BigIntegerTest, DecimalTextParsesAndPrintsWithALeadingMinus) {
    struct Case {
        const char* text;
        const char* printed; // nullptr: the text is rejected
    };
    // Spaces around the number, one sign and leading zeros are accepted. A space inside, a second
    // sign, a fraction, an exponent or a hex prefix rejects the whole text instead of yielding its
    // leading digits.
    const Case cases[] = {
        {"0", "0"},
        {" -00123 ", "-123"},
        {"+42", "42"},
        {"-0", "0"},
        {"-98765432109876543210987654321", "-98765432109876543210987654321"},
        {"", nullptr},
        {"-", nullptr},
        {"12a", nullptr},
        {"1 2", nullptr},
        {"1.5", nullptr},
        {"1e5", nullptr},
        {"0x10", nullptr},
        {"--1", nullptr},
    };
    for (const Case& item : cases) {
        const std::optional<BigInteger> value = BigInteger::TryParse(item.text);
        if (item.printed == nullptr) {
            EXPECT_FALSE(value.has_value()) << '"' << item.text << '"';
        } else {
            // ASSERT ends the test here, since the next line reads the value.
            ASSERT_TRUE(value.has_value()) << '"' << item.text << '"';
            EXPECT_EQ(value->ToString(), item.printed);
        }
    }
    EXPECT_EQ(engine::Format("{0}", BigInteger(-12)), "-12");
}

TEST(BigIntegerTest, FitsInt64OnlyWithinItsRange) {
    // The lowest value has a magnitude one greater than the highest, so it fits only with its
    // minus sign.
    EXPECT_EQ(BigInteger(std::numeric_limits<std::int64_t>::min()).TryToInt64(),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Parse("9223372036854775807").TryToInt64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Parse("9223372036854775808").TryToInt64(), std::nullopt);
    EXPECT_EQ(Parse("-9223372036854775809").TryToInt64(), std::nullopt);
}

} // namespace
