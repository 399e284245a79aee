/*
 * Checks engine::Format against tables of expected texts, from zero-padded integers and grouped,
 * rounded numbers to mixed argument kinds, alignment and escaped braces. Five tests build
 * FormatCase rows and hand them to ExpectAll, which compares the finished texts in order. The last
 * test stores its calls as lambdas instead, because there the exception itself is the expected
 * result. The tests share no state.
 */
#include "engine/core/Exceptions.h"
#include "engine/text/BigInteger.h"
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace {

using engine::BigInteger;
using engine::Format;

struct FormatCase {
    const char* expected;
    // The Format call runs while the initializer list is being built, so an exception there ends
    // the whole test before a row is compared.
    std::string actual;
};

void ExpectAll(std::initializer_list<FormatCase> cases) {
    int row = 0;
    for (const FormatCase& item : cases) {
        EXPECT_EQ(item.actual, item.expected) << "row " << row++;
    }
}

// D gives a minimum digit count, not a width: the sign stands outside it, so -5 with D2 becomes
// -05, and 123 keeps its three digits. The int64 minimum has no positive counterpart in its own
// type, so negating it before printing would overflow.
TEST(FormatTest, DecimalDigitsPadWithZerosAfterTheSign) {
    ExpectAll({
        {"05", Format("{0:D2}", 5)},
        {"-05", Format("{0:D2}", -5)},
        {"123", Format("{0:d2}", 123)},
        {"00", Format("{0:D2}", 0)},
        {"0042", Format("{0:D4}", std::uint8_t{42})},
        {"7", Format("{0:D}", 7)},
        {"-9223372036854775808", Format("{0:D2}", std::numeric_limits<std::int64_t>::min())},
        {"18446744073709551615", Format("{0}", std::numeric_limits<std::uint64_t>::max())},
        {"倒计时    01:02:03", Format("{0}    {1:D2}:{2:D2}:{3:D2}", "倒计时", 1, 2, 3)},
        {"00:09:59", Format("{0:D2}:{1:D2}:{2:D2}", 0, 9, 59)},
        {": 00:09:59", Format(": {0:d2}:{1:d2}:{2:d2}", 0L, short{9}, 59LL)},
    });
}

// Halves move away from zero, so 2.5 gives 3 where rounding to even would give 2. A value that
// rounds to zero loses its sign, as -0.4 does, and a carry can open a new group: 999999.5 becomes
// 1,000,000. N without a digit count prints two decimals.
TEST(FormatTest, NumberGroupsThreesAndRoundsHalfAwayFromZero) {
    ExpectAll({
        {"1,234,567", Format("{0:N0}", 1234567)},
        {"-1,234", Format("{0:N0}", -1234)},
        {"999", Format("{0:N0}", 999)},
        {"0", Format("{0:N0}", 0)},
        {"3", Format("{0:N0}", 2.5)},
        {"-3", Format("{0:N0}", -2.5)},
        {"2", Format("{0:N0}", 1.5f)},
        {"1,235", Format("{0:N0}", 1234.5f)},
        {"0", Format("{0:N0}", -0.4)},
        {"1,000,000", Format("{0:N0}", 999999.5)},
        {"1,234.57", Format("{0:N2}", 1234.567)},
        {"1,234.00", Format("{0:N}", 1234)},
        {"123,456,789,012,345,678,901,234,567,890",
         Format("{0:N0}", *BigInteger::TryParse("123456789012345678901234567890"))},
        {"-1,000", Format("{0:N0}", BigInteger(-1000))},
    });
}

// A float is printed at float precision, so 69.3f stays 69.3 and does not show the longer digits
// of its double value. A null C string gives empty text, and a text argument ignores D2.
TEST(FormatTest, PatternsMixArgumentKinds) {
    const std::string name = "Lily";
    ExpectAll({
        {"Lily7", Format("{0}{1}", name, 7)},
        {"Lily_7", Format("{0}_{1}", std::string_view(name), 7)},
        {"+50", Format("+{0}", 50)},
        {"(a1b)", Format("({0}{1}{2})", 'a', 1, "b")},
        {"金币   x3", Format("{0}   x{1}", "金币", 3)},
        {"69.3%\nok", Format("{0}%\n{1}", 69.3f, "ok")},
        {"LV.12", Format("LV.{0}", 12)},
        {"step >> ", Format("{0} >> ", "step")},
        {"3/x", Format("{0}/{1}", 3, "x")},
        {"day_2_start", Format("day_{0}_start", 2)},
        {"cat_count", Format("{0}_count", "cat")},
        {"True False", Format("{0} {1}", true, false)},
        {"0.03 0.1", Format("{0} {1}", 3 * 0.01f, 0.1)},
        {"x x", Format("{0} {0}", "x")},
        {"", Format("{0}", static_cast<const char*>(nullptr))},
        {"text", Format("{0:D2}", "text")},
    });
}

// The width counts UTF-16 units, not UTF-8 bytes: 汉字 takes six bytes but two units, so width 4
// adds two spaces. The number format is applied before the padding, and a longer text is not cut.
TEST(FormatTest, AlignmentPadsToTheWidthInUtf16Units) {
    ExpectAll({
        {"   42", Format("{0,5}", 42)},
        {"42   |", Format("{0,-5}|", 42)},
        {"  汉字", Format("{0,4}", "汉字")},
        {"  05", Format("{0,4:D2}", 5)},
        {"longer", Format("{0,2}", "longer")},
        {"[ 1]", Format("[{0 , 2 }]", 1)},
    });
}

// In {{{0}}} the first two braces are an escape and the third opens the item; the first closing
// brace ends it and the last two are the other escape, which gives {7}.
TEST(FormatTest, DoubledBracesAreEscapesWithOrWithoutArguments) {
    ExpectAll({
        {"{0}", Format("{{0}}")},
        {"a{b}c", Format("a{{b}}c")},
        {"{7}", Format("{{{0}}}", 7)},
        {"100% plain", Format("100% plain")},
        {"", Format("")},
    });
}

TEST(FormatTest, MalformedTextsAndMissingArgumentsThrow) {
    // A well-formed item can still be refused: D needs an integer, so 1.5f throws, and D123 throws
    // although D2 and D4 work.
    const std::function<std::string()> bad[] = {
        [] { return Format("{"); },
        [] { return Format("}"); },
        [] { return Format("x}y"); },
        [] { return Format("{0"); },
        [] { return Format("{0}"); },
        [] { return Format("{1}", 1); },
        [] { return Format("{a}", 1); },
        [] { return Format("{ 0}", 1); },
        [] { return Format("{-1}", 1); },
        [] { return Format("{0,}", 1); },
        [] { return Format("{0,x}", 1); },
        [] { return Format("{0:D2", 1); },
        [] { return Format("{0:{1}}", 1, 2); },
        [] { return Format("{0}}", 1); },
        [] { return Format("{1000000}", 1); },
        [] { return Format("{0:D2}", 1.5f); },
        [] { return Format("{0:X}", 255); },
        [] { return Format("{0:0.00}", 1.5); },
        [] { return Format("{0:D123}", 1); },
    };
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        // Adds the table index to a failure message, since the lambdas look alike from inside
        // EXPECT_THROW.
        SCOPED_TRACE(i);
        EXPECT_THROW(bad[i](), engine::FormatException);
    }
}

} // namespace
