/*
 * Checks how dates turn into text and back. The default writer puts the month first and pads its
 * fields, while the parser takes a short list of exact layouts and gives an empty result for
 * anything else. Custom patterns are written field by field, and a pattern with an unsupported
 * part throws. The round trip test joins both directions, so a change to the writer or to the
 * accepted layouts can break it.
 */
#include "engine/core/Exceptions.h"
#include "engine/text/DateText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::DateTime;
using engine::DateTimeToText;
using engine::FormatDateTime;
using engine::TryParseDateTime;

TEST(DateTextTest, WriterUsesTheInvariantGeneralForm) {
    EXPECT_EQ(DateTimeToText(DateTime(2020, 2, 20, 8, 0, 0)), "02/20/2020 08:00:00");
    EXPECT_EQ(DateTimeToText(DateTime(1999, 12, 31, 23, 59, 59)), "12/31/1999 23:59:59");
    EXPECT_EQ(DateTimeToText(DateTime(5, 1, 2, 3, 4, 5)), "01/02/0005 03:04:05");
}

TEST(DateTextTest, ParserTakesTheFourFormsOnly) {
    struct Case {
        const char* text;
        // Empty when the parser must reject the text.
        std::optional<DateTime> expected;
    };
    const DateTime eight(2020, 2, 20, 8, 0, 0);
    // With slashes, month, day and hour may have one or two digits; the layout with dashes and T
    // needs two. Years have four digits, minutes and seconds two. Slashed text that starts with
    // the month is never read day first, so 20/02/2020 fails as month 20. The day is checked
    // against the calendar: 29 February passes for 2020 and fails for 2021.
    const Case cases[] = {
        {"02/20/2020 08:00:00", eight},
        {"2/20/2020 8:00:00", eight},
        {"2020/02/20 8:00:00", eight},
        {"2020/2/20 08:00:00", eight},
        {"2020-02-20T08:00:00", eight},
        {"12/31/1999 23:59:59", DateTime(1999, 12, 31, 23, 59, 59)},
        {"2/29/2020 0:00:00", DateTime(2020, 2, 29)},
        {"2020-02-20 08:00:00", std::nullopt},
        {"2020-2-20T08:00:00", std::nullopt},
        {"2020-02-20T08:00:00Z", std::nullopt},
        {"2020-02-20T08:00:00.000", std::nullopt},
        {"2020-02-20T8:00:00", std::nullopt},
        {"02/30/2020 08:00:00", std::nullopt},
        {"2/29/2021 08:00:00", std::nullopt},
        {"13/01/2020 00:00:00", std::nullopt},
        {"20/02/2020 08:00:00", std::nullopt},
        {"02/20/2020 24:00:00", std::nullopt},
        {"02/20/2020 08:60:00", std::nullopt},
        {"02/20/2020 08:0:00", std::nullopt},
        {"02/20/2020 008:00:00", std::nullopt},
        {"02/20/20 08:00:00", std::nullopt},
        {"02/20/2020", std::nullopt},
        {"02/20/2020 08:00", std::nullopt},
        {" 02/20/2020 08:00:00", std::nullopt},
        {"02/20/2020 08:00:00 ", std::nullopt},
        {"02/20/2020 8:00:00 AM", std::nullopt},
        {"", std::nullopt},
        {"yesterday", std::nullopt},
    };
    for (const Case& item : cases) {
        const std::optional<DateTime> value = TryParseDateTime(item.text);
        EXPECT_EQ(value, item.expected) << '"' << item.text << '"';
        if (value) {
            // Equality of dates ignores the kind, so it needs a check of its own.
            EXPECT_EQ(value->Kind(), engine::DateTimeKind::Unspecified);
        }
    }
}

TEST(DateTextTest, WrittenTextReadsBack) {
    // Covers the first moment and the last whole second of the range as well as a leap day. None
    // has a fraction of a second, which the text could not carry.
    const DateTime values[] = {DateTime(1, 1, 1), DateTime(2020, 2, 29, 0, 0, 1), DateTime(2021, 7, 4, 12, 30, 5),
                               DateTime(9999, 12, 31, 23, 59, 59)};
    for (const DateTime& value : values) {
        EXPECT_EQ(TryParseDateTime(DateTimeToText(value)), value) << DateTimeToText(value);
        EXPECT_EQ(TryParseDateTime(FormatDateTime(value, "yyyy-MM-ddTHH:mm:ss")), value);
        EXPECT_EQ(TryParseDateTime(FormatDateTime(value, "yyyy/M/d H:mm:ss")), value);
    }
}

TEST(DateTextTest, CustomPatterns) {
    struct Case {
        DateTime value;
        const char* pattern;
        const char* expected;
    };
    // hh and h count on the 12-hour clock: 14 becomes 02, 23 becomes 11, and both midnight and
    // noon become 12. The year is cut or padded by the number of letters, so 2009 gives 9, 09,
    // 2009 or 02009.
    const Case cases[] = {
        {DateTime(2021, 3, 4, 14, 5, 9), "yyyyMMddhhmmss", "20210304020509"},
        {DateTime(2021, 3, 4, 0, 30, 0), "yyyyMMddhhmmss", "20210304123000"},
        {DateTime(2021, 3, 4, 12, 0, 0), "yyyyMMddhhmmss", "20210304120000"},
        {DateTime(2021, 3, 4, 23, 0, 0), "hh h", "11 11"},
        {DateTime(2021, 3, 4, 14, 5, 9), "dd-MM-yyyy_HH:mm:ss", "04-03-2021_14:05:09"},
        {DateTime(2009, 3, 4, 4, 5, 6), "y yy yyyy M d H m s", "9 09 2009 3 4 4 5 6"},
        {DateTime(5, 1, 1), "yyyy", "0005"},
        {DateTime(2009, 1, 1), "yyyyy", "02009"},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(FormatDateTime(item.value, item.pattern), item.expected) << item.pattern;
    }
    // One unsupported part is enough to refuse the pattern, as in "HH:mm tt", where the rest is
    // valid. Quoting and escaping are refused too.
    const char* const unsupported[] = {"MMM", "dddd", "HH:mm tt", "ss.fff", "zzz", "'at' HH", "\\H"};
    for (const char* pattern : unsupported) {
        EXPECT_THROW(FormatDateTime(DateTime(2021, 1, 1), pattern), engine::FormatException) << pattern;
    }
}

} // namespace
