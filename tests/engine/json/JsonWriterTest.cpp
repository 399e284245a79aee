/*
 * Compares the output of ToJson, character for character, with compact JSON for records, lists,
 * maps, empty references, enums and escapes. A second test writes floats and reads the text back
 * through FromJson to see that the same bits return. The records come from the shared test header,
 * whose field lists set the order of the keys.
 */
#include "tests/engine/json/JsonTestRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

using engine::json::FromJson;
using engine::json::ToJson;
using engine::json::ToJsonValue;
using namespace jsontest;

struct TextCase {
    const char* what;
    std::string actual;
    std::string expected;
};

TEST(JsonWriterTest, WritesEveryFieldInDeclarationOrder) {
    // Values are assigned by position, so they must follow the order in which Login and Item
    // declare their fields. 9007199254740993 is one above 2^53 and would change if it were written
    // through a double.
    Login filled{
        "p1", 2, 9007199254740993, {{1, 3, "hat"}, {2, -1, ""}}, std::make_shared<Info>(Info{"Mia", 0.1f})};
    // Signed fields hold their minimum and unsigned ones their maximum. The enums are written as
    // numbers, -1 and 200, not as names.
    Numbers limits{std::numeric_limits<std::int16_t>::min(),
                   std::numeric_limits<std::int32_t>::min(),
                   std::numeric_limits<std::int64_t>::min(),
                   255,
                   65535,
                   4294967295u,
                   std::numeric_limits<std::uint64_t>::max(),
                   true,
                   Color::Black,
                   Slot::Feet};
    const TextCase cases[] = {
        {"defaults are written", ToJson(Login{}),
         R"({"pid":"","type":0,"orderId":0,"items":[],"info":null})"},
        {"nested records and lists", ToJson(filled),
         R"({"pid":"p1","type":2,"orderId":9007199254740993,"items":[{"id":1,"count":3,"name":"hat"},)"
         R"({"id":2,"count":-1,"name":""}],"info":{"nick":"Mia","scale":0.1}})"},
        {"record without fields", ToJson(Empty{}), "{}"},
        {"null shared_ptr at top level", ToJson(std::shared_ptr<Login>()), "null"},
        {"null unique_ptr at top level", ToJson(std::unique_ptr<Item>()), "null"},
        {"empty optional at top level", ToJson(std::optional<Item>()), "null"},
        {"top-level array of records", ToJson(std::vector<Item>{{1, 2, "a"}, {3, 4, "b"}}),
         R"([{"id":1,"count":2,"name":"a"},{"id":3,"count":4,"name":"b"}])"},
        {"integer limits, bool and enum numbers", ToJson(limits),
         R"({"s":-32768,"i":-2147483648,"l":-9223372036854775808,"b":255,"us":65535,"u":4294967295,)"
         R"("ul":18446744073709551615,"on":true,"color":-1,"slot":200})"},
        {"every reference kind filled", ToJson(Defaults{}),
         R"({"name":"guest","level":7,"vip":true,"scale":1.5,"color":2,"ids":[1,2],)"
         R"("inner":{"id":5,"count":1,"name":"cap"},"shared":{"id":0,"count":0,"name":""},)"
         R"("owned":{"id":0,"count":0,"name":""},"extra":3,"counts":{"a":1},"value":1})"},
        {"escapes; non-ASCII raw", ToJson(Item{0, 0, "say \"hi\" \\ /\n\t\x01\x1f 中文 😀"}),
         R"({"id":0,"count":0,"name":"say \"hi\" \\ /\n\t\u0001\u001f 中文 😀"})"},
        {"JSON value holding records", ToJson(Save{4, ToJsonValue(std::vector<Item>{{7, 1, "x"}})}),
         R"({"id":4,"param1":[{"id":7,"count":1,"name":"x"}]})"},
        {"JSON value left null", ToJson(Save{}), R"({"id":0,"param1":null})"},
        {"doubles shortest, non-finite as null",
         ToJson(std::vector<double>{0.1, 1.0, 1e300, -2.5e-8, std::numeric_limits<double>::quiet_NaN()}),
         "[0.1,1,1e+300,-2.5e-08,null]"},
        {"string map", ToJson(std::map<std::string, std::int32_t>{{"b", 2}, {"a", 1}}), R"({"a":1,"b":2})"},
        {"inherited members", ToJson(Derived{{3}, "t"}), R"({"uid":3,"tag":"t"})"},
        {"class nested in a class", ToJson(shop::SendMsg::Buy{"com.pkg.gem1", 1}),
         R"({"packageId":"com.pkg.gem1","count":1})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(JsonWriterTest, FloatsAreShortestAndReadBackBitIdentical) {
    struct FloatCase {
        float value;
        const char* text;
    };
    // Shortest means the fewest digits that still lead back to the same float: -1.17549435e-38
    // needs only -1.1754944e-38. The rows include the largest float and the smallest positive one.
    // Negative zero is written with a fraction, as a bare -0 can be read as an integer, which has
    // no negative zero.
    const FloatCase cases[] = {
        {0.1f, "0.1"},
        {1.05f, "1.05"},
        {69.3f, "69.3"},
        {0.15f, "0.15"},
        {1.0f, "1"},
        {16777216.0f, "16777216"},
        {3.4028235e38f, "3.4028235e+38"},
        {1e-45f, "1e-45"},
        {-1.17549435e-38f, "-1.1754944e-38"},
        {7.038531e-26f, "7.038531e-26"}, // rounding its double to float would give the neighbour
        {-0.0f, "-0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The nick stays empty, so the number is the only part of the text that varies.
        std::string text = ToJson(Info{"", c.value});
        EXPECT_EQ(text, std::string(R"({"nick":"","scale":)") + c.text + "}");
        auto back = FromJson<Info>(text);
        // The value is used in the next line, so a failed read has to end the test here.
        ASSERT_TRUE(back) << back.Error();
        // Comparing with == would accept 0.0 for -0.0, so the bytes are compared instead.
        EXPECT_EQ(std::memcmp(&back.Value().scale, &c.value, sizeof(float)), 0) << back.Value().scale;
    }
}

} // namespace
