/*
 * Sends rename, avatar, country, feedback and bind requests to a server harness and compares the
 * reply text, and often the login data after it, with what is expected. Each test builds its own
 * harness and logs in first, since the session goes along with every request. Table rows supply
 * the request and the expected answer, while the longer tests carry state from one request to the
 * next. Prior state comes from earlier requests, from direct changes to the player or from moving
 * the clock.
 */
#include "ServerHarness.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

namespace zereziv::server::test {
namespace {

std::string NameBody(const std::string& nameJson) {
    return "{\"name\":" + nameJson + "}";
}

struct NameCase {
    const char* name;
    std::string nameJson;
    int code;
    // The name expected after trimming. Refused rows leave it empty, as the test returns before it
    // is looked at.
    std::string stored;
};

class Rename : public ::testing::TestWithParam<NameCase> {};

// Names hold 2 to 12 characters and at most 12 bytes counting ASCII as one and anything else as two.
TEST_P(Rename, AppliesTheNameRules) {
    ServerHarness harness;
    auto session = harness.Login();
    const auto& c = GetParam();
    auto reply = harness.Game("/player/updateName", NameBody(c.nameJson), session);
    // A refusal carries the code and no data, so there is no stored name to compare.
    if (c.code != 0) {
        EXPECT_EQ(reply.body, fmt::format(R"({{"code":{}}})", c.code));
        return;
    }
    // A first rename is free, so gold is 1000 in every accepted row. Comparing parsed JSON keeps
    // key order and the escaping of non-ASCII names out of the result.
    nlohmann::json expected = {{"code", 0}, {"data", {{"name", c.stored}, {"gold", 1000}}}};
    EXPECT_EQ(nlohmann::json::parse(reply.body), expected) << reply.body;
    // The reply could merely echo the request; the login data shows that the name was kept.
    EXPECT_EQ(harness.LoginData(session)["name"], c.stored);
}

// Six wide characters make 6 * 2 = 12 bytes and just fit. Seven are within the character limit but
// make 14 bytes, so they are refused.
INSTANTIATE_TEST_SUITE_P(
    Names, Rename,
    ::testing::Values(NameCase{"plain", R"("Alice")", 0, "Alice"},
                      NameCase{"trimmed", R"("  Bob \t")", 0, "Bob"},
                      NameCase{"twelve_ascii", R"("ABCDEFGHIJKL")", 0, "ABCDEFGHIJKL"},
                      NameCase{"thirteen_ascii", R"("ABCDEFGHIJKLM")", 30, ""},
                      NameCase{"one_character", R"("A")", 30, ""}, NameCase{"empty", R"("")", 30, ""},
                      NameCase{"only_spaces", R"("   ")", 30, ""}, NameCase{"null_is_empty", "null", 30, ""},
                      NameCase{"six_wide_characters", R"("李小龙李小龙")", 0, "李小龙李小龙"},
                      NameCase{"seven_wide_characters", R"("李小龙李小龙李")", 30, ""},
                      NameCase{"control_character", R"("Al\u0007ice")", 30, ""},
                      NameCase{"line_break_inside", R"("Al\nice")", 30, ""},
                      // Two code points outside the basic plane are four characters to the game.
                      NameCase{"emoji", R"("😀😀")", 0, "😀😀"}),
    [](const auto& param) { return std::string(param.param.name); });

// Follows one player through three renames: modifyName goes from 0 to 1 with the free one, and the
// second takes 100 gold, 1000 to 900.
TEST(RenameTest, TheFirstRenameIsFreeLaterOnesCostNamePay) {
    ServerHarness harness;
    auto session = harness.Login();
    EXPECT_EQ(harness.LoginData(session)["modifyName"], 0);
    EXPECT_EQ(harness.Game("/player/updateName", NameBody(R"("First")"), session).body,
              R"({"code":0,"data":{"name":"First","gold":1000}})");
    EXPECT_EQ(harness.LoginData(session)["modifyName"], 1);
    EXPECT_EQ(harness.Game("/player/updateName", NameBody(R"("Second")"), session).body,
              R"({"code":0,"data":{"name":"Second","gold":900}})");
    // One gold less than the price of 100, so the third rename must fail with code 9 and leave the
    // name "Second" in place.
    harness.control().SetPlayer(session.pid, "gold", 99);
    EXPECT_EQ(harness.Game("/player/updateName", NameBody(R"("Third")"), session).body, R"({"code":9})");
    EXPECT_EQ(harness.LoginData(session)["name"], "Second");
}

struct ProfileCase {
    const char* name;
    std::string path;
    std::string body;
    std::string reply;
};

class ProfileChange : public ::testing::TestWithParam<ProfileCase> {};

// Compares the whole reply text, so a change in key order or an extra field fails a row too.
TEST_P(ProfileChange, AcceptsOnlyNamesOfTheTables) {
    ServerHarness harness;
    auto session = harness.Login();
    EXPECT_EQ(harness.Game(GetParam().path, GetParam().body, session).body, GetParam().reply);
}

// "Unknown" is refused as a choice just like a made-up country. Feedback of spaces alone counts as
// empty, and quotes or SQL words in it are ordinary content. The two length rows stand on either
// side of the limit, 20 characters accepted and 21 refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileChange,
    ::testing::Values(
        ProfileCase{"avatar", "/player/updateAvatar", R"({"avatar":"head_02"})",
                    R"({"code":0,"data":{"avatar":"head_02"}})"},
        ProfileCase{"avatar_unknown", "/player/updateAvatar", R"({"avatar":"head_99"})", R"({"code":20})"},
        ProfileCase{"avatar_path", "/player/updateAvatar", R"({"avatar":"../head/head_01"})",
                    R"({"code":20})"},
        ProfileCase{"country", "/player/updateCountry", R"({"country":"China"})",
                    R"({"code":0,"data":{"country":"China"}})"},
        ProfileCase{"country_unknown", "/player/updateCountry", R"({"country":"Atlantis"})",
                    R"({"code":20})"},
        ProfileCase{"country_unknown_is_not_a_key", "/player/updateCountry", R"({"country":"Unknown"})",
                    R"({"code":20})"},
        ProfileCase{"feedback", "/player/feedback", R"({"content":"  Lovely game!  "})", R"({"code":0})"},
        ProfileCase{"feedback_empty", "/player/feedback", R"({"content":"   "})", R"({"code":31})"},
        // The fixture's "feedbackLength" is 20.
        ProfileCase{"feedback_at_the_limit", "/player/feedback", R"({"content":"12345678901234567890"})",
                    R"({"code":0})"},
        ProfileCase{"feedback_too_long", "/player/feedback", R"({"content":"123456789012345678901"})",
                    R"({"code":31})"},
        ProfileCase{"feedback_as_sql", "/player/feedback", R"({"content":"'); DROP TABLE x;--"})",
                    R"({"code":0})"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ProfileTest, ChangesReachTheNextLoginAndFeedbackIsCappedPerDay) {
    ServerHarness harness;
    auto session = harness.Login();
    ASSERT_EQ(harness.Code("/player/updateAvatar", R"({"avatar":"head_03"})", session), 0);
    ASSERT_EQ(harness.Code("/player/updateCountry", R"({"country":"United States"})", session), 0);
    auto data = harness.LoginData(session);
    EXPECT_EQ(data["avatar"], "head_03");
    EXPECT_EQ(data["country"], "United States");
    // ASSERT stops at the first refusal and prints its index; the eleventh message below then
    // meets the daily cap with code 23.
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(harness.Code("/player/feedback", R"({"content":"again"})", session), 0) << i;
    }
    EXPECT_EQ(harness.Code("/player/feedback", R"({"content":"again"})", session), 23);
    harness.clock().Advance(86400);
    // Logs in the same pid again, so the cap is tested on the player who used it up. The old
    // session is a day old by now, and PurchaseTest shows a heart call refused after 1801 seconds.
    session = harness.Login(session.pid);
    EXPECT_EQ(harness.Code("/player/feedback", R"({"content":"again"})", session), 0);
    EXPECT_EQ(harness.server().CheckDatabase(), "ok");
}

// Who holds an account before the tested call: nobody, the caller with "g-own", or the other
// player with "g-taken".
enum class BindSetup { None, CallerBound, OtherOwns };

struct BindCase {
    const char* name;
    BindSetup setup;
    bool allowSwitch;
    std::string account;
    std::int32_t type;
    int code;
    // The reply's pid: the caller's own or the other player's.
    bool otherPid;
    // Expected in the reply when the account leads to the other player, who then has to be logged
    // in instead of the caller.
    bool relogin;
};

class BindAccount : public ::testing::TestWithParam<BindCase> {};

// Brings about the row's prior binding with a real bind request, then sends the tested one and
// checks the reply and the caller's bind flag.
TEST_P(BindAccount, BindsOnceAndSwitchesOnlyWhenAllowed) {
    const auto& c = GetParam();
    Config config;
    // Set before the harness is built, because the config is handed to its constructor.
    config.allowBindSwitch = c.allowSwitch;
    ServerHarness harness(config);
    auto session = harness.Login();
    auto other = harness.Login();
    if (c.setup == BindSetup::CallerBound) {
        ASSERT_EQ(harness.Code("/player/bind", R"({"account":"g-own","type":0})", session), 0);
    }
    if (c.setup == BindSetup::OtherOwns) {
        ASSERT_EQ(harness.Code("/player/bind", R"({"account":"g-taken","type":0})", other), 0);
    }
    // Built as a JSON value so that dump() escapes the control character of the last row and the
    // request stays valid JSON.
    nlohmann::json body = {{"account", c.account}, {"type", c.type}};
    auto reply = harness.Game("/player/bind", body.dump(), session);
    if (c.code != 0) {
        EXPECT_EQ(reply.body, fmt::format(R"({{"code":{}}})", c.code));
        return;
    }
    EXPECT_EQ(reply.body, fmt::format(R"({{"code":0,"data":{{"relogin":{},"pid":{}}}}})", c.relogin,
                                      c.otherPid ? other.pid : session.pid));
    // The caller ends up bound if it was bound before or if this call bound it. After a switch the
    // account still belongs to the other player, so the caller's flag stays false.
    EXPECT_EQ(harness.LoginData(session)["bind"], c.setup == BindSetup::CallerBound || !c.relogin);
}

// Code 43 answers a caller who already holds a different account, 42 an account held by someone
// else while switching is off. Code 1 answers bad fields: a type other than 0, or an account that
// is empty, 129 characters long or has a control character.
INSTANTIATE_TEST_SUITE_P(
    Cases, BindAccount,
    ::testing::Values(
        BindCase{"first_bind", BindSetup::None, false, "g-new", 0, 0, false, false},
        BindCase{"same_account_again", BindSetup::CallerBound, false, "g-own", 0, 0, false, false},
        BindCase{"another_account_of_a_bound_player", BindSetup::CallerBound, false, "g-new", 0, 43, false,
                 false},
        BindCase{"account_of_another_player", BindSetup::OtherOwns, false, "g-taken", 0, 42, false, false},
        BindCase{"account_of_another_player_switch_allowed", BindSetup::OtherOwns, true, "g-taken", 0, 0,
                 true, true},
        BindCase{"type_other_than_zero", BindSetup::None, false, "g-new", 1, 1, false, false},
        BindCase{"empty_account", BindSetup::None, false, "", 0, 1, false, false},
        BindCase{"account_of_129_characters", BindSetup::None, false, std::string(129, 'a'), 0, 1, false,
                 false},
        BindCase{"account_with_a_control_character", BindSetup::None, false, "g\x01", 0, 1, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace zereziv::server::test
