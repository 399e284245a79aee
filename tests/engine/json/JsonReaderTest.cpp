/*
 * Pins down how JSON text becomes C++ values: what is accepted, what is refused and how the errors
 * are worded. The table tests fill rows through ReadBack, which reads a text and writes the value
 * out again, or through ErrorOf, which returns only the message, and Check compares each row. As
 * ReadBack ends in ToJson, a mismatch there can stem from the reader or from the writer. The
 * remaining tests call FromJson, FromJsonValue or ParseText directly, for malformed text, deep
 * nesting, repeated keys and values mapped in a second step.
 */
#include "tests/engine/json/JsonTestRecords.h"
#include "tests/engine/json/MalformedJsonTexts.h"

#include "engine/io/json/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::json::FromJson;
using engine::json::FromJsonValue;
using engine::json::ToJson;
using namespace jsontest;

// The value read from text, written back; or the error.
template <class T> std::string ReadBack(std::string_view text) {
    // Fields missing from the text appear in the output with their defaults, since the writer puts
    // out every registered field: {"id":1} read as an Item comes back as
    // {"id":1,"count":0,"name":""}.
    auto result = FromJson<T>(text);
    return result ? ToJson(result.Value()) : "error: " + result.Error();
}

// Success gives a fixed phrase, so an input that is wrongly accepted fails the comparison instead
// of asking a good result for its error.
template <class T> std::string ErrorOf(std::string_view text) {
    auto result = FromJson<T>(text);
    return result ? "no error" : result.Error();
}

// The actual text is computed while the table is being built, so all reads of a table are done
// before its first comparison.
struct TextCase {
    const char* what;
    std::string actual;
    std::string expected;
};

void Check(const TextCase& c) {
    // All rows fail at the same line below, so the trace is what tells them apart.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.actual, c.expected);
}

// Serves as input and as expected output, so it must have the writer's exact form: fields in
// registered order and no blanks. The signed s and l are at their minimum, i and the unsigned
// fields at their maximum; -1 and 200 are the numbers of Color::Black and Slot::Feet.
const char* const kLimits = R"({"s":-32768,"i":2147483647,"l":-9223372036854775808,"b":255,"us":65535,)"
                            R"("u":4294967295,"ul":18446744073709551615,"on":true,"color":-1,"slot":200})";

TEST(JsonReaderTest, MapsByFieldName) {
    // Some expected texts differ from their input. Map keys come out sorted. 0.10000000149011612
    // reads as the float nearest to 0.1 and is written in its shortest form, 0.1. -1e-50 is too
    // small for a float and becomes a zero that keeps its sign, written as -0.0.
    const TextCase cases[] = {
        {"int64 never passes through a double", ReadBack<Login>(R"({"orderId":9007199254740993})"),
         R"({"pid":"","type":0,"orderId":9007199254740993,"items":[],"info":null})"},
        {"integer limits in range", ReadBack<Numbers>(kLimits), kLimits},
        {"missing keys keep the defaults", ReadBack<Defaults>("{}"), ToJson(Defaults{})},
        {"unknown keys ignored, keys case-sensitive",
         ReadBack<Item>(R"({"ID":9,"id":4,"x":{"y":[1,2]},"Name":"no","count":2})"),
         R"({"id":4,"count":2,"name":""})"},
        {"CR is white space", ReadBack<Item>("{\r\n\"id\":\r1,\"count\" :\t2}\r\n"),
         R"({"id":1,"count":2,"name":""})"},
        {"duplicate key: the last wins", ReadBack<Item>(R"({"id":1,"count":5,"id":2})"),
         R"({"id":2,"count":5,"name":""})"},
        {"escapes decoded, surrogate pairs included",
         ReadBack<Item>(R"({"name":"\u4e2d\ud83d\ude00\u0041\n\"\\\/"})"),
         R"({"id":0,"count":0,"name":"中😀A\n\"\\/"})"},
        {"raw UTF-8 kept", ReadBack<Item>(R"({"name":"衣服 ✓"})"), R"({"id":0,"count":0,"name":"衣服 ✓"})"},
        {"nested records",
         ReadBack<Reply>(R"({"code":200,"data":{"items":[{"id":1,"count":2,"name":"a"}]}})"),
         R"({"code":200,"data":{"items":[{"id":1,"count":2,"name":"a"}]}})"},
        {"list and reference present",
         ReadBack<Login>(R"({"items":[{"id":1},{"name":"b"}],"info":{"nick":"n","scale":2.5}})"),
         R"({"pid":"","type":0,"orderId":0,"items":[{"id":1,"count":0,"name":""},{"id":0,"count":0,"name":"b"}],)"
         R"("info":{"nick":"n","scale":2.5}})"},
        {"list and reference null", ReadBack<Login>(R"({"items":null,"info":null})"),
         R"({"pid":"","type":0,"orderId":0,"items":[],"info":null})"},
        {"top-level array of records", ReadBack<std::vector<Item>>(R"([{"id":1},{"id":2,"name":"b"}])"),
         R"([{"id":1,"count":0,"name":""},{"id":2,"count":0,"name":"b"}])"},
        {"list of ints", ReadBack<std::vector<std::int32_t>>("[1,-2,3]"), "[1,-2,3]"},
        {"string map", ReadBack<std::map<std::string, std::int32_t>>(R"({"b":2,"a":1})"), R"({"a":1,"b":2})"},
        {"JSON value kept as parsed", ReadBack<Save>(R"({"id":1,"param1":[{"id":7},{"x":[true,null,1.5]}]})"),
         R"({"id":1,"param1":[{"id":7},{"x":[true,null,1.5]}]})"},
        {"null top level for a reference", ReadBack<std::shared_ptr<Login>>("null"), "null"},
        {"null top level for a record", ReadBack<Login>("null"), ToJson(Login{})},
        {"floats take integers", ReadBack<Reals>(R"({"f":3,"d":-7})"), R"({"f":3,"d":-7})"},
        {"floats take the float nearest to the text", ReadBack<Reals>(R"({"f":0.10000000149011612,"d":0.1})"),
         R"({"f":0.1,"d":0.1})"},
        {"floats below the smallest", ReadBack<Reals>(R"({"f":-1e-50,"d":1e308})"),
         R"({"f":-0.0,"d":1e+308})"},
        {"inherited members", ReadBack<Derived>(R"({"uid":3,"tag":"t"})"), R"({"uid":3,"tag":"t"})"},
        {"class nested in a class", ReadBack<shop::SendMsg::Buy>(R"({"packageId":"com.pkg.gem1"})"),
         R"({"packageId":"com.pkg.gem1","count":0})"},
    };
    for (const auto& c : cases) {
        Check(c);
    }
}

TEST(JsonReaderTest, NullGivesTheZeroValueOfEveryKind) {
    // Defaults starts out with non-zero fields, so each zero or empty value in the expected text
    // shows that null replaced something. The record inner is held by value and turns into a
    // zeroed Item, while the two pointers and the optional can be empty and are written as null.
    Check(
        {"null for string, number, bool, enum, list, record, references, map and JSON value",
         ReadBack<Defaults>(
             R"({"name":null,"level":null,"vip":null,"scale":null,"color":null,"ids":null,)"
             R"("inner":null,"shared":null,"owned":null,"extra":null,"counts":null,"value":null})"),
         R"({"name":"","level":0,"vip":false,"scale":0,"color":0,"ids":[],"inner":{"id":0,"count":0,"name":""},)"
         R"("shared":null,"owned":null,"extra":null,"counts":{},"value":null})"});
}

TEST(JsonReaderTest, WrongTypeIsAnErrorNamingTheField) {
    // A message is a path, a colon and the expected type. Field names are joined by dots and list
    // positions count from 0, so data.items[2].count lies in the third item. An error at the top
    // level has no path and no colon. An enum is reported as its underlying type, int32 for color.
    const TextCase cases[] = {
        {"string for int32", ErrorOf<Numbers>(R"({"i":"5"})"), "i: expected int32"},
        {"bool for int16", ErrorOf<Numbers>(R"({"s":true})"), "s: expected int16"},
        {"number for bool", ErrorOf<Numbers>(R"({"on":1})"), "on: expected bool"},
        {"string for enum", ErrorOf<Numbers>(R"({"color":"Red"})"), "color: expected int32"},
        {"number for string", ErrorOf<Item>(R"({"name":5})"), "name: expected string"},
        {"string for double", ErrorOf<Reals>(R"({"d":"0.1"})"), "d: expected double"},
        {"array for float", ErrorOf<Reals>(R"({"f":[1]})"), "f: expected float"},
        {"object for list", ErrorOf<Login>(R"({"items":{}})"), "items: expected array"},
        {"array for record", ErrorOf<Login>(R"({"info":[]})"), "info: expected object"},
        {"deep path", ErrorOf<Reply>(R"({"data":{"items":[{},{},{"count":"x"}]}})"),
         "data.items[2].count: expected int16"},
        {"map value", ErrorOf<std::map<std::string, std::int32_t>>(R"({"a":1,"b":true})"),
         "b: expected int32"},
        {"top-level record from array", ErrorOf<Login>("[]"), "expected object"},
        {"top-level list from object", ErrorOf<std::vector<Item>>("{}"), "expected array"},
        {"element of a top-level list", ErrorOf<std::vector<Item>>(R"([{"id":1},5])"),
         "[1]: expected object"},
    };
    for (const auto& c : cases) {
        Check(c);
    }
}

TEST(JsonReaderTest, FractionForAnIntegerIsAnError) {
    // The notation decides, not the value: 1.0 and 1e3 are whole numbers, but a fraction or an
    // exponent makes them floating-point and an integer field refuses them.
    const TextCase cases[] = {
        {"fraction for int32", ErrorOf<Numbers>(R"({"i":1.5})"), "i: expected int32"},
        {"integral value written as a fraction", ErrorOf<Numbers>(R"({"i":1.0})"), "i: expected int32"},
        {"exponent for int64", ErrorOf<Numbers>(R"({"l":1e3})"), "l: expected int64"},
        {"fraction for an enum", ErrorOf<Numbers>(R"({"slot":1.5})"), "slot: expected uint8"},
        {"fraction inside a list", ErrorOf<std::vector<std::int32_t>>("[1,2.5]"), "[1]: expected int32"},
    };
    for (const auto& c : cases) {
        Check(c);
    }
}

TEST(JsonReaderTest, NumberOutOfRangeIsAnError) {
    // The integer rows lie one step outside their type, such as 32768 where int16 ends at 32767,
    // or -1 for the unsigned types. The float rows exceed about 3.4028235e38 in either direction.
    // The message is the same as for a wrong type.
    const TextCase cases[] = {
        {"int16 above", ErrorOf<Numbers>(R"({"s":32768})"), "s: expected int16"},
        {"int16 below", ErrorOf<Numbers>(R"({"s":-32769})"), "s: expected int16"},
        {"int32 above", ErrorOf<Numbers>(R"({"i":2147483648})"), "i: expected int32"},
        {"int32 below", ErrorOf<Numbers>(R"({"i":-2147483649})"), "i: expected int32"},
        {"int64 above", ErrorOf<Numbers>(R"({"l":9223372036854775808})"), "l: expected int64"},
        {"int64 below", ErrorOf<Numbers>(R"({"l":-9223372036854775809})"), "l: expected int64"},
        {"uint8 above", ErrorOf<Numbers>(R"({"b":256})"), "b: expected uint8"},
        {"uint16 above", ErrorOf<Numbers>(R"({"us":65536})"), "us: expected uint16"},
        {"uint32 negative", ErrorOf<Numbers>(R"({"u":-1})"), "u: expected uint32"},
        {"uint64 negative", ErrorOf<Numbers>(R"({"ul":-1})"), "ul: expected uint64"},
        {"enum beyond its underlying type", ErrorOf<Numbers>(R"({"slot":256})"), "slot: expected uint8"},
        {"float above", ErrorOf<Reals>(R"({"f":3.5e38})"), "f: expected float"},
        {"float below", ErrorOf<Reals>(R"({"f":-1e39})"), "f: expected float"},
    };
    for (const auto& c : cases) {
        Check(c);
    }
}

TEST(JsonReaderTest, MalformedTextIsAnErrorResult) {
    // The brackets are balanced, so the depth alone is what must be refused. It has to come back
    // as an error result, since a parser that recurses once per level could run out of stack here.
    const std::string tooDeep = R"({"param1":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    std::vector<std::string_view> texts(std::begin(kMalformedJsonTexts), std::end(kMalformedJsonTexts));
    // The first text holds a backslash followed by x, an escape that JSON does not know; the
    // second holds the raw control character 0x01 inside a string. The views refer to tooDeep,
    // which therefore must stay alive through the loop.
    texts.insert(texts.end(), {R"({"name":"\x"})", "\"\x01\"", tooDeep});
    for (std::string_view text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        auto result = FromJson<Save>(text);
        // Stops at the first text that is wrongly accepted, because the next line asks for an
        // error that would not exist.
        ASSERT_FALSE(result);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. The rest of the message is left open.
        EXPECT_EQ(result.Error().rfind("malformed JSON: ", 0), 0u) << result.Error();
    }
    // One object around 100 arrays must still be read, so a depth limit has to lie above 101
    // levels and below the depth refused above.
    const std::string deepEnough = R"({"param1":)" + std::string(100, '[') + std::string(100, ']') + "}";
    EXPECT_TRUE(FromJson<Save>(deepEnough));
}

TEST(JsonReaderTest, ObjectsNestedDeepReadInOnePass) {
    // Each level has keys after its nested object, which made the library's tree builder copy every
    // subtree once per level: this reply took minutes.
    std::string reply = R"({"code":0,"data":)";
    // With the 999 turns of the loop this makes a list of 1000 ones.
    std::string prizes = "1";
    for (int prize = 1; prize < 1000; ++prize) {
        prizes += ",1";
    }
    const std::string siblings = R"(,"adLimit":5,"prizes":[)" + prizes + "]}";
    // Opens 500 objects, each the value of the free key of the one around it. The innermost free
    // gets true, and the second loop then closes each object after adding its sibling keys.
    for (int level = 0; level < 500; ++level) {
        reply += R"({"free":)";
    }
    reply += "true";
    for (int level = 0; level < 500; ++level) {
        reply += siblings;
    }
    // Closes the outer object that holds code and data.
    reply += "}";
    nlohmann::ordered_json tree;
    std::string error;
    ASSERT_TRUE(engine::json::ParseText(reply, tree, error)) << error;
    // The value of data is already the outermost of the 500 objects, so the loop starts at 1 and
    // takes 499 steps to the innermost one.
    const nlohmann::ordered_json* inner = &tree["data"];
    for (int level = 1; level < 500; ++level) {
        // The const operator[] adds no missing key and requires that the key exists, so the walk
        // relies on the nesting being complete.
        inner = &(*inner)["free"];
    }
    // The 27 characters end inside the key prizes, which leaves out the long list but still fixes
    // the order of the keys.
    EXPECT_EQ(inner->dump().substr(0, 27), R"({"free":true,"adLimit":5,"p)");
}

TEST(JsonReaderTest, RepeatedKeysKeepTheFirstPlaceAndTheLastValue) {
    nlohmann::ordered_json tree;
    std::string error;
    // The second b changes the value to 3 without moving behind a, and the same holds one level
    // down, where x ends as [2].
    ASSERT_TRUE(engine::json::ParseText(R"({"b":1,"a":{"x":1,"x":[2]},"b":3,"c":null})", tree, error))
        << error;
    EXPECT_EQ(tree.dump(), R"({"b":3,"a":{"x":[2]},"c":null})");
}

TEST(JsonReaderTest, JsonValueFieldMapsLater) {
    auto save = FromJson<Save>(R"({"id":1,"param1":[{"id":7,"name":"x"},{"id":8}]})");
    ASSERT_TRUE(save) << save.Error();
    // The field holds a parsed tree, so this second step maps that tree to records without parsing
    // text again.
    auto items = FromJsonValue<std::vector<Item>>(save.Value().param1);
    ASSERT_TRUE(items) << items.Error();
    EXPECT_EQ(ToJson(items.Value()), R"([{"id":7,"count":0,"name":"x"},{"id":8,"count":0,"name":""}])");
    // The same tree is an array and cannot become a single Item. This read starts at the value
    // itself, so the message does not name param1.
    auto wrong = FromJsonValue<Item>(save.Value().param1);
    EXPECT_EQ(wrong.Error(), "expected object");
}

} // namespace
