/*
 * Checks how strictly request bodies are read, one table row at a time. Each case logs in a new
 * player, sends one body to one path and compares the code. For a refusal it also looks in the
 * server's journal, because the reply itself does not tell the reason.
 */
#include "ServerHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace zereziv::server::test {
namespace {

// One body and the code it must get. Accepted rows leave the reason empty, as it is read for code
// 1 alone.
struct BodyCase {
    const char* name;
    std::string path;
    std::string body;
    int code;
    // Part of the reason journalled for a refusal.
    std::string reason;
};

class RequestValidation : public ::testing::TestWithParam<BodyCase> {};

TEST_P(RequestValidation, RefusesAnythingButTheRecordAsTheGameWritesIt) {
    ServerHarness harness;
    auto session = harness.Login();
    const auto& c = GetParam();
    // A login is sent without a session, since it is the request that creates one; the other
    // paths, reLogin among them, carry the session made above.
    auto reply =
        c.path == "/player/login" ? harness.Game(c.path, c.body) : harness.Game(c.path, c.body, session);
    EXPECT_EQ(ServerHarness::CodeOf(reply), c.code) << reply.body;
    if (c.code == 1) {
        // The client learns no more than the code, whatever was wrong with the body.
        EXPECT_EQ(reply.body, R"({"code":1})");
        // A substring is enough, so a row can name just the field and the complaint. On failure
        // the whole journal is printed.
        EXPECT_NE(harness.server().journal().Text().find(c.reason), std::string::npos)
            << harness.server().journal().Text();
    }
}

// Null is accepted for a string but not for an integer, and unknown keys are ignored while missing
// ones are refused. Integers have to be written as such: 1.0 is refused although its value is
// whole, and 2147483648 is one more than an int32 can hold. The heartbeat is the reverse of the
// other paths, as even "{}" is too much for it.
INSTANTIATE_TEST_SUITE_P(
    Bodies, RequestValidation,
    ::testing::Values(
        BodyCase{"login_complete", "/player/login",
                 R"({"country":"France","pid":0,"platform":"android","channel":"Foreign_Google_Android"})", 0,
                 ""},
        BodyCase{"strings_may_be_null", "/player/login",
                 R"({"country":null,"pid":0,"platform":null,"channel":null})", 0, ""},
        BodyCase{"extra_keys_ignored", "/player/login",
                 R"({"country":"","pid":0,"platform":"","channel":"","device":7})", 0, ""},
        BodyCase{"key_missing", "/player/login", R"({"country":"France","pid":0,"platform":"android"})", 1,
                 "channel: missing"},
        BodyCase{"integer_as_text", "/player/login", R"({"country":"","pid":"5","platform":"","channel":""})",
                 1, "pid: expected int32"},
        BodyCase{"integer_null", "/player/login", R"({"country":"","pid":null,"platform":"","channel":""})",
                 1, "pid: expected int32"},
        BodyCase{"integer_with_fraction", "/player/login",
                 R"({"country":"","pid":1.5,"platform":"","channel":""})", 1, "pid: expected int32"},
        BodyCase{"integer_written_as_float", "/player/login",
                 R"({"country":"","pid":1.0,"platform":"","channel":""})", 1, "pid: expected int32"},
        BodyCase{"integer_too_wide", "/player/login",
                 R"({"country":"","pid":2147483648,"platform":"","channel":""})", 1, "pid: expected int32"},
        BodyCase{"string_as_number", "/player/login", R"({"country":7,"pid":0,"platform":"","channel":""})",
                 1, "country: expected string"},
        BodyCase{"array_body", "/player/login", R"([0])", 1, "expected object"},
        BodyCase{"null_body", "/player/login", "null", 1, "expected object"},
        BodyCase{"empty_body", "/player/login", "", 1, "empty body"},
        BodyCase{"not_json", "/player/login", "{pid:0}", 1, "malformed JSON"},
        BodyCase{"heart_with_a_body", "/player/heart", "{}", 1, "heartbeat body must be empty"},
        BodyCase{"logout_without_object", "/player/logout", "", 1, "empty body"},
        BodyCase{"report_of_another_type", "/report/ad", R"({"type":2})", 1, "only 1 is an advert report"},
        BodyCase{"report_type_as_text", "/report/ad", R"({"type":"1"})", 1, "type: expected int32"},
        BodyCase{"report_empty_object", "/report/ad", "{}", 1, "type: missing"},
        BodyCase{"pay_food_missing_food", "/restaurant/payFood", R"({"tableType":7})", 1, "foodId: missing"},
        BodyCase{"relogin_pid_as_text", "/player/reLogin", R"({"pid":"1"})", 1, "pid: expected int32"}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace zereziv::server::test
