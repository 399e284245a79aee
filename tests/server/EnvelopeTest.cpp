/*
 * Compares reply bodies with literal text, so field order, value types and a missing data field
 * are all part of the check. The login reply is rebuilt around its random parts, a table covers
 * replies that are fixed for a new player, and the last two tests follow a player through a
 * relogin and a second login.
 */
#include "ServerHarness.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace zereziv::server::test {
namespace {

// With pid 0 the login creates a new player; a known pid, as in the guide test below, logs that
// player in again.
const std::string kLogin =
    R"({"country":"France","pid":0,"platform":"android","channel":"Foreign_Google_Android"})";

TEST(EnvelopeTest, LoginOfANewPlayerCarriesEveryFieldInTheGamesOrder) {
    ServerHarness harness;
    auto reply = harness.Game("/player/login", kLogin);
    ASSERT_EQ(reply.status, 200);
    // The pid and token are fresh random values; everything else is fixed by the starting state.
    auto pidAt = reply.body.find("\"pid\":") + 6;
    // The offset 6 is the length of "pid": with its quotes and colon, and stoi stops at the comma
    // after the digits. The token is found the same way, with 9 characters before it.
    std::int32_t pid = std::stoi(reply.body.substr(pidAt));
    auto tokenAt = reply.body.find("\"token\":\"") + 9;
    std::string token = reply.body.substr(tokenAt, 32);
    // 2026-03-02 10:00:00 UTC: 14 hours to the next day.
    std::string expected = fmt::format(
        R"({{"code":0,"data":{{"name":"Guest{:04d}","avatar":"head_01","token":"{}","box":"","country":"France",)"
        R"("diamond":50,"gold":1000,"guide":0,"pid":{},"piece":"","role":[{{"data":null,"id":1}}],)"
        R"("room":[{{"data":null,"id":1}}],"sign":10,"signTime":50400,"suit":"","notice":"","modifyName":0,)"
        R"("ticket":10,"recharge":0,"likeCount":5,"upCount":5,"subscribe":0,"lookCount":20,"lookAdCount":0,)"
        R"("firstSign":10,"bind":false,"skipAd":0,"wish":true}}}})",
        pid % 10000, token, pid);
    // The pid also fixes the name through its last four digits, padded with zeros: a pid ending in
    // 0007 must give Guest0007.
    EXPECT_EQ(reply.body, expected);
}

struct ReplyCase {
    const char* name;
    std::string path;
    std::string body;
    std::string expected;
};

class EnvelopeOfSessionPaths : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(EnvelopeOfSessionPaths, IsTheLiteralReply) {
    ServerHarness harness;
    auto session = harness.Login();
    auto reply = harness.Game(GetParam().path, GetParam().body, session);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, GetParam().expected);
}

// The heartbeat is sent with an empty body, so the same path with {} is refused with code 1. A
// reply without data leaves the field out instead of writing null.
INSTANTIATE_TEST_SUITE_P(
    Replies, EnvelopeOfSessionPaths,
    ::testing::Values(
        // The heartbeat's data is an array of the four hub markers in order: a new player has the welcome
        // mail, today's sign-in and two running timed orders, and no finished task.
        ReplyCase{"heart", "/player/heart", "",
                  R"({"code":0,"data":[{"type":1,"status":true},{"type":2,"status":true},)"
                  R"({"type":3,"status":false},{"type":4,"status":true}]})"},
        ReplyCase{"logout", "/player/logout", "{}", R"({"code":0})"},
        ReplyCase{"guide", "/player/guide", "{}", R"({"code":0})"},
        ReplyCase{"interstitial_report", "/report/ad", "null", R"({"code":0})"},
        ReplyCase{"cafe_report", "/report/ad", R"({"type":1})", R"({"code":0})"},
        ReplyCase{"friend_list", "/friend/list", "{}", R"({"code":0})"},
        ReplyCase{"pay_food", "/restaurant/payFood", R"({"tableType":9,"foodId":3})",
                  R"({"code":0,"data":{"tableType":9}})"},
        ReplyCase{"refusal_is_the_code_alone", "/player/heart", "{}", R"({"code":1})"},
        ReplyCase{"relogin_without_window", "/player/reLogin", R"({"pid":1})", R"({"code":44})"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(EnvelopeTest, ReloginReplyCarriesOnlyTheNewToken) {
    ServerHarness harness;
    auto session = harness.Login();
    harness.clock().Advance(1801);
    // The relogin is accepted only after a request has met code 100. Without this heartbeat it
    // would get 44, as in relogin_without_window.
    ASSERT_EQ(ServerHarness::CodeOf(harness.Game("/player/heart", "", session)), 100);
    auto reply = harness.Game("/player/reLogin", fmt::format(R"({{"pid":{}}})", session.pid));
    // The fixed text is 30 characters and the token 32. The token therefore fills positions 27 to
    // 58, and the closing text starts at 59.
    ASSERT_EQ(reply.body.size(), std::string(R"({"code":0,"data":{"token":""}})").size() + 32) << reply.body;
    EXPECT_EQ(reply.body.substr(0, 27), R"({"code":0,"data":{"token":")");
    EXPECT_EQ(reply.body.substr(59), R"("}})");
}

TEST(EnvelopeTest, GuideIsKeptForTheNextLogin) {
    ServerHarness harness;
    auto session = harness.Login();
    ASSERT_EQ(ServerHarness::CodeOf(harness.Game("/player/guide", "{}", session)), 0);
    auto again = harness.Game("/player/login", fmt::format(R"({{"country":"","pid":{},"platform":"android",)"
                                                           R"("channel":"Foreign_Google_Android"}})",
                                                           session.pid));
    // The comma belongs to the search text, so a value such as 10 would not pass for 1.
    EXPECT_NE(again.body.find(R"("guide":1,)"), std::string::npos) << again.body;
}

} // namespace
} // namespace zereziv::server::test
