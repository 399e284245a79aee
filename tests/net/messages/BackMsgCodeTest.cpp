/*
 * Checks how a row of the code table, a number with its text, is read from JSON into
 * BackMsg::Code. Keys may come in any order, a missing key leaves 0 or an empty text, and a value
 * of the wrong kind makes the whole read fail with a message.
 */
#include "net/messages/BackMsgCode.h"

#include "engine/io/json/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace zereziv {
namespace {

struct CodeRowCase {
    const char* line;
    std::int32_t number;
    const char* text;
};

TEST(BackMsgCode, ReadsCodeTableRows) {
    const CodeRowCase cases[] = {
        {R"({"Number":100,"text":"Login expired, please log in again"})", 100,
         "Login expired, please log in again"},
        {R"({"Number":998,"text":"操作太频繁"})", 998, "操作太频繁"},
        {R"({"text":"no number","Number":9})", 9, "no number"},
        {R"({"Number":-1})", -1, ""},
        {R"({})", 0, ""},
    };
    for (const CodeRowCase& c : cases) {
        const auto row = engine::json::FromJson<BackMsg::Code>(c.line);
        ASSERT_TRUE(row) << c.line << ": " << row.Error();
        EXPECT_EQ(row.Value().Number, c.number) << c.line;
        EXPECT_EQ(row.Value().text, c.text) << c.line;
    }
}

// The message names the member and the kind it expected. When the row itself is not an object
// there is no member to name, so the message is just "expected object".
TEST(BackMsgCode, WrongTypedRowsAreErrors) {
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {R"({"Number":"100","text":"x"})", "Number: expected int32"},
        {R"({"Number":100,"text":7})", "text: expected string"},
        {R"([100,"x"])", "expected object"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::json::FromJson<BackMsg::Code>(c.line).Error(), c.error) << c.line;
    }
}

} // namespace
} // namespace zereziv
