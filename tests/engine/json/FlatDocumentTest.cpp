/*
 * Checks FlatDocument against other readers instead of fixed strings: its structure and syntax
 * errors against nlohmann's own parse, and its mapping to records against FromJson on the same
 * text. The flat side goes through Parse and Root, then through Dump or FromJsonValue. Both sides
 * end as text, with failures turned into a string that starts with "error: ", so one comparison
 * covers values and messages. Each test reuses a single document for all its texts, failed ones
 * included.
 */
#include "tests/engine/json/JsonTestRecords.h"
#include "tests/engine/json/MalformedJsonTexts.h"

#include "engine/io/json/FlatDocument.h"
#include "engine/io/json/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::json::FlatDocument;
using engine::json::FromJson;
using engine::json::FromJsonValue;
using engine::json::ToJson;
using namespace jsontest;

// An error result becomes text in the same form that FlatReadBack gives a failed parse, so the two
// kinds of failure compare alike.
template <class T> std::string Written(const engine::json::Result<T>& result) {
    return result ? ToJson(result.Value()) : "error: " + result.Error();
}

// The value read through the flat document, written back; or the error.
template <class T> std::string FlatReadBack(FlatDocument& document, std::string_view text) {
    std::string error;
    // Root is read only after a successful parse; a failure returns its message here.
    if (!document.Parse(text, error)) {
        return "error: " + error;
    }
    return Written(FromJsonValue<T>(document.Root()));
}

// The tree of nlohmann's plain parse, written back; or the error as the readers word it.
std::string PlainParse(std::string_view text) {
    try {
        // The ordered type keeps members where they were first seen. The default nlohmann::json
        // sorts them by key and would no longer match Dump.
        return nlohmann::ordered_json::parse(text).dump();
    } catch (const nlohmann::ordered_json::exception& error) {
        return std::string("error: malformed JSON: ") + error.what();
    }
}

// The flat document written back as JSON text, members in its order.
std::string Dump(const FlatDocument::Node& node) {
    // Objects and arrays share one loop because both are indexed by position; an object also has a
    // key at each position. The function calls itself once per nesting level, which means 1000
    // levels for the deep text below.
    if (node.is_object() || node.is_array()) {
        std::string text = node.is_object() ? "{" : "[";
        for (std::size_t index = 0; index < node.size(); ++index) {
            text += index == 0 ? "" : ",";
            if (node.is_object()) {
                // The key is quoted and escaped by nlohmann, so that both sides of the comparison
                // escape in the same way.
                text += nlohmann::ordered_json(node.KeyAt(index)).dump() + ":";
            }
            text += Dump(node[index]);
        }
        return text + (node.is_object() ? "}" : "]");
    }
    if (node.is_string()) {
        return nlohmann::ordered_json(node.String()).dump();
    }
    if (node.is_boolean()) {
        return node.Boolean() ? "true" : "false";
    }
    if (node.is_null()) {
        return "null";
    }
    // Whatever passed the tests above is treated as a number. Its kind selects the member to read:
    // 18446744073709551615 does not fit a signed 64-bit integer and has to come from the unsigned
    // one, while 1.5 takes the default branch.
    const auto number = node.Number();
    switch (number.kind) {
    case engine::json::ParsedNumber::Kind::Signed:
        return nlohmann::ordered_json(number.signedValue).dump();
    case engine::json::ParsedNumber::Kind::Unsigned:
        return nlohmann::ordered_json(number.unsignedValue).dump();
    default:
        return nlohmann::ordered_json(number.floatValue).dump();
    }
}

// The message is passed on unchanged, so to equal PlainParse the document itself has to supply the
// "malformed JSON: " part.
std::string FlatParse(FlatDocument& document, std::string_view text) {
    std::string error;
    return document.Parse(text, error) ? Dump(document.Root()) : "error: " + error;
}

// An object of many keys, some of them repeated with new values.
std::string ManyKeys() {
    std::string text = "{";
    for (int key = 0; key < 40; ++key) {
        text += "\"k" + std::to_string(key) + "\":" + std::to_string(key) + ",";
    }
    // The repeats bring a string, an array and an object in place of numbers. Each key keeps its
    // first place and takes its last value, so k0 stays in front and ends up as {"a":2}.
    return text + R"("k5":"five","k39":[true],"k0":{"a":1,"a":2}})";
}

// Every text is read by one document after the other, so that a parse that leaves something behind
// for the next shows.
TEST(FlatDocumentTest, HoldsWhatThePlainParseBuildsWithItsErrors) {
    // The views in texts point into these two strings, so they must be named locals that outlive
    // the loop.
    const std::string manyKeys = ManyKeys();
    const std::string deep = std::string(1000, '[') + std::string(1000, ']');
    const std::string_view texts[] = {
        R"({"b":1,"a":{"x":1,"x":[2]},"b":3,"c":null})",
        manyKeys,
        R"([1,-2,0,-0,18446744073709551615,-9223372036854775808,1.5,-0.0,1e300,"s",true,false,null,[],{}])",
        R"({"name":"\u4e2d\ud83d\ude00\u0041\n\"\\\/","":"empty key","raw":"衣服 ✓"})",
        "{\r\n\"id\":\r1,\"count\" :\t2}\r\n",
        deep,
        R"({"a":1,"b":)",
    };
    // The last text above breaks off after a colon, and the shared malformed texts follow it, so
    // the document also has to recover from one failure after another.
    std::vector<std::string_view> all(std::begin(texts), std::end(texts));
    all.insert(all.end(), std::begin(kMalformedJsonTexts), std::end(kMalformedJsonTexts));
    FlatDocument document;
    for (std::string_view text : all) {
        // Shortened because the deep text alone has 2000 characters.
        SCOPED_TRACE(text.substr(0, 60));
        EXPECT_EQ(FlatParse(document, text), PlainParse(text));
    }
}

// The result of FromJson is the expected side, be it a value or an error, so a new text needs no
// expected string.
template <class T> void ExpectTheTreeMapping(FlatDocument& document, std::string_view text) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FlatReadBack<T>(document, text), Written(FromJson<T>(text)));
}

TEST(FlatDocumentTest, MapsRecordsAsTheTreeDoesWithTheSameErrors) {
    FlatDocument document;
    // The repeated id comes with the bad value first and with the bad value last, because both
    // readers must agree on whether an overwritten value still counts as an error. 32768 and
    // -32769 lie one step outside int16.
    for (std::string_view text : {
             R"({"ID":9,"id":4,"x":{"y":[1,2]},"Name":"no","count":2})",
             R"({"id":1,"count":5,"id":2})",
             R"({"id":"bad","count":5,"id":2})",
             R"({"id":2,"count":5,"id":"bad"})",
             R"({"name":7,"id":"x"})",
             R"({"name":null,"count":null,"id":3})",
             R"({"count":32768})",
             R"({"count":-32769})",
             R"({"count":1.0})",
             R"({"count":-0})",
             R"([{"id":1}])",
             "null",
             "{",
         }) {
        ExpectTheTreeMapping<Item>(document, text);
    }
    // The first text sets all ten fields. The others hold one field each, with a wrong type, a
    // value out of range or, for ul, a minus sign on a zero.
    for (std::string_view text : {
             R"({"s":-32768,"i":2147483647,"l":-9223372036854775808,"b":255,"us":65535,"u":4294967295,)"
             R"("ul":18446744073709551615,"on":true,"color":-1,"slot":200})",
             R"({"b":256})",
             R"({"u":-1})",
             R"({"ul":-0})",
             R"({"l":9223372036854775808})",
             R"({"on":1})",
             R"({"color":"Red"})",
             R"({"slot":1.5})",
         }) {
        ExpectTheTreeMapping<Numbers>(document, text);
    }
    // -1e-50 is closer to zero than the smallest float, and 3.5e38 is above the largest, about
    // 3.4028235e38.
    for (std::string_view text : {
             R"({"f":0.10000000149011612,"d":0.1})",
             R"({"f":3,"d":-7})",
             R"({"f":-1e-50,"d":1e308})",
             R"({"f":3.5e38})",
             R"({"d":"0.1"})",
         }) {
        ExpectTheTreeMapping<Reals>(document, text);
    }
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; a detour through one would give
    // 9007199254740992.
    for (std::string_view text : {
             R"({"items":[{"id":1},{"name":"b"}],"info":{"nick":"n","scale":2.5}})",
             R"({"items":null,"info":null})",
             R"({"items":{}})",
             R"({"info":[]})",
             R"({"orderId":9007199254740993})",
         }) {
        ExpectTheTreeMapping<Login>(document, text);
    }
    // The path in the message has to agree too, here data.items[2].count.
    ExpectTheTreeMapping<Reply>(document, R"({"data":{"items":[{},{},{"count":"x"}]}})");
    ExpectTheTreeMapping<Derived>(document, R"({"uid":3,"tag":"t"})");
    ExpectTheTreeMapping<std::vector<Item>>(document, R"([{"id":1},5])");
    ExpectTheTreeMapping<std::vector<std::int32_t>>(document, "[1,2.5]");
    // The map writes its keys sorted, so this compares the value kept for the repeated b, not the
    // order of the text.
    ExpectTheTreeMapping<std::map<std::string, std::int32_t>>(document, R"({"b":2,"a":1,"b":3})");
    ExpectTheTreeMapping<std::map<std::string, std::int32_t>>(document, R"({"a":1,"b":true})");
}

} // namespace
