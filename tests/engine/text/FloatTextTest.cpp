/*
 * Checks how floating point values become text and 32-bit integers. Text is rounded to a fixed
 * number of digits, seven for float and fifteen for double by default, which hides small binary
 * errors. Conversion to an integer cuts the fraction off and so exposes the same errors. Several
 * products appear in both kinds of test to hold that difference in place.
 */
#include "engine/core/Exceptions.h"
#include "engine/text/FloatText.h"
#include "engine/text/FloatToInt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace {

using engine::DoubleToInt32;
using engine::DoubleToString;
using engine::FloatToInt32;
using engine::FloatToString;

// Kept out of line so the products are computed at run time in 32-bit floats.
[[gnu::noinline]] float Product(float left, float right) { return left * right; }

TEST(FloatTextTest, FloatsShowSevenSignificantDigitsWithoutTrailingZeros) {
    struct Case {
        float value;
        const char* expected;
    };
    // Plain notation ends where seven digits no longer suffice: 9999999 stays plain and 1e7 gets
    // an exponent. On the small side 0.00001 is still plain and 1e-6 is not. Negative zero loses
    // its sign.
    const Case cases[] = {
        {69.3f, "69.3"},
        {Product(0.05f, 100), "5"},
        {Product(0.15f, 100), "15"},
        {Product(1.05f, 100), "105"},
        {Product(3, 0.01f), "0.03"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {2.0f / 3.0f, "0.6666667"},
        {123456.7f, "123456.7"},
        {9999999.0f, "9999999"},
        {1e7f, "1E+07"},
        {16777216.0f, "1.677722E+07"},
        {3.4028235e38f, "3.402823E+38"},
        {1e-5f, "0.00001"},
        {1.25e-5f, "0.0000125"},
        {1e-6f, "1E-06"},
        {1.5e-7f, "1.5E-07"},
        {-1.5f, "-1.5"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(FloatToString(item.value), item.expected);
        EXPECT_EQ(FloatToString(item.value, "G"), item.expected);
    }
}

TEST(FloatTextTest, DoublesShowFifteenSignificantDigits) {
    struct Case {
        double value;
        const char* expected;
    };
    // 0.1 + 0.2 differs from 0.3 only past the fifteenth digit, so it prints as 0.3. A float
    // widened to double shows its own error within those digits.
    const Case cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1234567890123456789.0, "1.23456789012346E+18"},
        {1e-300, "1E-300"},
        {-2.5e-10, "-2.5E-10"},
        {static_cast<double>(0.1f), "0.100000001490116"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(DoubleToString(item.value), item.expected);
    }
}

TEST(FloatTextTest, FormatsRoundHalfAwayFromZero) {
    // 2.5 and 0.125 are exact in binary, so these are true ties; rounding to even would give 2 and
    // 0.12.
    EXPECT_EQ(DoubleToString(2.5, "G1"), "3");
    EXPECT_EQ(DoubleToString(0.125, "G2"), "0.13");
    EXPECT_EQ(DoubleToString(123456.0, "G3"), "1.23E+05");
    // The case of the format letter decides the case of the exponent letter.
    EXPECT_EQ(DoubleToString(123456.0, "g3"), "1.23e+05");
    // More digits than the default reveal the stored value behind 0.1.
    EXPECT_EQ(DoubleToString(0.1, "G17"), "0.10000000000000001");
    EXPECT_EQ(FloatToString(2.5f, "N0"), "3");
    EXPECT_EQ(FloatToString(-0.5f, "F0"), "-1");
    EXPECT_EQ(DoubleToString(1234.5678, "F2"), "1234.57");
    EXPECT_EQ(DoubleToString(0.005, "F2"), "0.01");
    EXPECT_EQ(DoubleToString(-1234.5, "N1"), "-1,234.5");
    EXPECT_THROW(FloatToString(1.0f, "D2"), engine::FormatException);
    EXPECT_THROW(DoubleToString(1.0, "E2"), engine::FormatException);
}

TEST(FloatTextTest, SinglePrecisionResultsStayPinned) {
    // The int operand is converted to float and the product stays one, so Product computes the
    // same thing as such an expression.
    static_assert(std::is_same_v<decltype(0.9f * 1000), float>);
    // 0.9f lies just below 0.9, but the float product rounds up to exactly 900. Computed in double
    // it would stay below and be cut to 899.
    EXPECT_EQ(FloatToInt32(Product(0.9f, 1000)), 900);
    EXPECT_EQ(FloatToInt32(Product(1.15f, 1000)), 1150);
    EXPECT_EQ(100 - FloatToInt32(std::floor(Product(0.95f, 100))), 5);
    // Here the float product stays just under 105, so truncation gives 104, although the same
    // product prints as "105".
    EXPECT_EQ(FloatToInt32(std::trunc(Product(1.05f, 100))), 104);
    EXPECT_EQ(FloatToInt32(Product(1.05f, 100)), 104);
}

TEST(FloatTextTest, IntConversionTruncatesTowardZeroAndSaturates) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    struct Case {
        double value;
        std::int32_t expected;
    };
    // The fraction is dropped before the range counts: 2147483647.9 still fits by truncation,
    // while 2147483648.0 is held at the maximum. NaN becomes 0.
    const Case doubles[] = {
        {1.9, 1},
        {-1.9, -1},
        {-0.5, 0},
        {2147483647.9, max},
        {2147483648.0, max},
        {-2147483648.9, min},
        {-2147483649.0, min},
        {1e300, max},
        {-1e300, min},
        {std::numeric_limits<double>::infinity(), max},
        {-std::numeric_limits<double>::infinity(), min},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& item : doubles) {
        EXPECT_EQ(DoubleToInt32(item.value), item.expected) << item.value;
    }
    // This is the largest float below 2 to the power 31. Floats are 128 apart here, so the next
    // one is already out of range.
    EXPECT_EQ(FloatToInt32(2147483520.0f), 2147483520);
    EXPECT_EQ(FloatToInt32(2147483648.0f), max);
    EXPECT_EQ(FloatToInt32(-2147483648.0f), min);
    EXPECT_EQ(FloatToInt32(3e9f), max);
    EXPECT_EQ(FloatToInt32(-3e9f), min);
    EXPECT_EQ(FloatToInt32(std::numeric_limits<float>::quiet_NaN()), 0);
}

} // namespace
