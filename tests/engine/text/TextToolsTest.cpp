/*
 * Checks the small text helpers: splitting, ASCII lower-casing, hex colours, regex-style
 * unescaping, and UTF-16 lengths and truncation of UTF-8 strings. Failure comes back as a value:
 * an empty optional for a colour, or a result with ok false and an error text for an escape. The
 * tests are independent of one another and mostly walk a local table of inputs and expected
 * results.
 */
#include "engine/text/HexColor.h"
#include "engine/text/TextTools.h"
#include "engine/text/Unescape.h"
#include "engine/text/Utf16.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Rgba8;
using Texts = std::vector<std::string>;

// The number of parts is the number of separators plus one, so an empty text gives one empty part
// and a lone separator gives two. "1*2*" therefore ends with an empty part, which callers have to
// expect.
TEST(TextToolsTest, SplitKeepsEmptyTexts) {
    struct Case {
        const char* text;
        char separator;
        Texts expected;
    };
    const Case cases[] = {
        {"a;b;c", ';', {"a", "b", "c"}},
        {"a;;b", ';', {"a", "", "b"}},
        {"", ';', {""}},
        {";", ';', {"", ""}},
        {"1*2*", '*', {"1", "2", ""}},
        {"#red#", '#', {"", "red", ""}},
        {"x,y", ',', {"x", "y"}},
        {"1.0.15", '.', {"1", "0", "15"}},
        {"Age3e5", 'e', {"Ag", "3", "5"}},
        {"帽子;手套", ';', {"帽子", "手套"}},
        {"none", ';', {"none"}},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(engine::Split(item.text, item.separator), item.expected) << '"' << item.text << '"';
    }
}

TEST(TextToolsTest, LowerCaseTouchesAsciiLettersOnly) {
    EXPECT_EQ(engine::ToLowerInvariant("Flag_ABC-9"), "flag_abc-9");
    EXPECT_EQ(engine::ToLowerInvariant("I"), "i");
    // The bytes C3 84 are an upper-case Ä in UTF-8 and stay as they are, while the B after them is
    // lowered. The literal is split because B is a hex digit and would otherwise be read as part
    // of the escape.
    EXPECT_EQ(engine::ToLowerInvariant("\xC3\x84" "B帽子"), "\xC3\x84" "b帽子");
}

// Exactly six hex digits must follow the #, two for each channel: FF8000 gives 255, 128 and 0. The
// text has no alpha, so it is set to 255.
TEST(TextToolsTest, HexColorsAreOpaque) {
    struct Case {
        const char* text;
        std::optional<Rgba8> expected;
    };
    const Case cases[] = {
        {"#FF8000", Rgba8{255, 128, 0, 255}},
        {"#ff8000", Rgba8{255, 128, 0, 255}},
        {"#000000", Rgba8{0, 0, 0, 255}},
        {"#1a2B3c", Rgba8{0x1A, 0x2B, 0x3C, 255}},
        {"FF8000", std::nullopt},
        {"#FF800", std::nullopt},
        {"#FF80001", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#FF 000", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& item : cases) {
        const std::optional<Rgba8> color = engine::TryParseHexColor(item.text);
        // Stops the test when one side is empty and the other is not, so the comparison below has
        // two values to dereference.
        ASSERT_EQ(color.has_value(), item.expected.has_value()) << item.text;
        if (color) {
            EXPECT_TRUE(*color == *item.expected) << item.text;
        }
    }
}

// Code points are written as UTF-8, so \xE9 becomes the bytes C3 A9. A surrogate pair joins into
// one code point, while a lone half turns into the replacement character EF BF BD. Octal takes at
// most three digits, so \1012 is A followed by 2, and \777, which is 511, keeps its low eight bits
// and gives 255.
TEST(TextToolsTest, UnescapeDecodesRegexEscapes) {
    struct Case {
        const char* text;
        std::string expected;
    };
    const Case cases[] = {
        {"a\\nb", "a\nb"},
        {"\\t\\r\\a\\b\\f\\v\\e", "\t\r\a\b\f\v\x1B"},
        {"\\x41\\x6a", "Aj"},
        {"\\xE9", "\xC3\xA9"},
        {"\\u4E2D\\u6587", "中文"},
        {"\\u00e9", "\xC3\xA9"},
        {"\\uD83D\\uDE00", "\xF0\x9F\x98\x80"},
        {"\\uD83Dx", "\xEF\xBF\xBDx"},
        {"\\uDE00", "\xEF\xBF\xBD"},
        {"\\101", "A"},
        {"\\1012", "A2"},
        {"\\0", std::string(1, '\0')},
        {"\\777", "\xC3\xBF"},
        {"\\.\\*\\\\\\ \\\"\\{", ".*\\ \"{"},
        {"\\cA\\cz", "\x01\x1A"},
        {"plain 中文", "plain 中文"},
        {"", ""},
    };
    for (const Case& item : cases) {
        const engine::UnescapeResult result = engine::RegexUnescape(item.text);
        EXPECT_TRUE(result.ok) << item.text << ": " << result.error;
        EXPECT_EQ(result.text, item.expected) << item.text;
    }
}

// A failure leaves no partial text: the last row has a valid \n before the bad \k, and the result
// is still empty.
TEST(TextToolsTest, InvalidEscapesAreReportedNotThrown) {
    const char* const cases[] = {"\\q", "x\\x4", "\\x", "\\u12G4", "\\u123", "abc\\", "\\8",
                                 "\\_", "\\Z", "\\中", "\\c1", "\\c", "ok\\n then \\k"};
    for (const char* text : cases) {
        const engine::UnescapeResult result = engine::RegexUnescape(text);
        EXPECT_FALSE(result.ok) << text;
        EXPECT_FALSE(result.error.empty()) << text;
        EXPECT_TRUE(result.text.empty()) << text;
    }
    // The number in the message is the position of the backslash, counted from 0.
    EXPECT_EQ(engine::RegexUnescape("\\q").error, "Unrecognized escape sequence \\q at 0");
}

// A code point above U+FFFF counts as two units. Invalid input counts one unit per byte, so the
// cut-off sequence E4 B8 gives 2.
TEST(TextToolsTest, LengthsCountUtf16Units) {
    struct Case {
        const char* text;
        std::size_t units;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"中文", 2},
        {"\xF0\x9F\x98\x80", 2},
        {"a\xF0\x9F\x98\x80" "b", 4},
        {"\xC3\xA9", 1},
        {"\xFF\xFE", 2},
        {"\xE4\xB8", 2},
        {"\xED\xA0\x80", 3}, // an encoded surrogate is three invalid bytes
    };
    for (const Case& item : cases) {
        EXPECT_EQ(engine::Utf16Length(item.text), item.units) << item.text;
    }
}

// A code point that does not fit whole is left out. With limit 2 the letter a uses one unit and
// the emoji needs two, so just a remains; limit 3 has room for both.
TEST(TextToolsTest, TruncationKeepsWholeCodePoints) {
    const std::string emoji = "a\xF0\x9F\x98\x80" "b";
    struct Case {
        std::string text;
        std::size_t limit;
        std::string expected;
    };
    const Case cases[] = {
        {"中文字", 2, "中文"},
        {emoji, 1, "a"},
        {emoji, 2, "a"},
        {emoji, 3, "a\xF0\x9F\x98\x80"},
        {emoji, 10, emoji},
        {"abc", 0, ""},
        {"abc", 3, "abc"},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(engine::TruncateUtf16(item.text, item.limit), item.expected) << item.text << " " << item.limit;
    }
}

} // namespace
