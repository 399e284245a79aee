/*
 * Checks how Config is read from JSON: the repository's file must equal the built-in defaults, a
 * partial text must change just the keys it names, and bad text must throw StartupError. The
 * refusals are rows of one table run through a single parameterized test, which calls
 * Config::FromText alone and so needs no content tables.
 */
#include "server/Config.h"
#include "server/StartupError.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zereziv::server::test {
namespace {

TEST(ConfigTest, TheFileInTheRepositoryHoldsTheDefaults) {
    auto file =
        std::filesystem::path(ZZ_TEST_DATA_DIR) / ".." / ".." / ".." / "server" / "server_config.json";
    // The whole objects are compared, so a default changed in the code or in the JSON file alone
    // fails here; change both together.
    EXPECT_EQ(Config::FromFile(file), Config{});
}

TEST(ConfigTest, KeysLeftOutKeepTheirDefaults) {
    // In a raw string the JSON text holds two backslashes before the n, which JSON decodes to one.
    // The notice therefore keeps a backslash and an n as two characters, not a line break.
    Config config =
        Config::FromText(R"({"start_gold": 7, "notice": "Hello\\nworld", "day_offset_s": -3600})");
    EXPECT_EQ(config.startGold, 7);
    EXPECT_EQ(config.notice, "Hello\\nworld");
    EXPECT_EQ(config.dayOffsetS, -3600);
    EXPECT_EQ(config.startDiamond, Config{}.startDiamond);
    EXPECT_EQ(config.tokenIdleTtlS, 1800);
}

struct RefusedCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    const char* text;
    // A piece of the expected message, not the whole of it.
    const char* reason;
};

class ConfigRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ConfigRefused, NamesTheKey) {
    // FAIL returns from the test without throwing StartupError, so accepted text cannot slip into
    // the catch below. An exception of another type is not caught here and fails the test too.
    try {
        Config::FromText(GetParam().text);
        FAIL() << "accepted";
    } catch (const StartupError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().reason), std::string::npos) << error.what();
    }
}

// Several rows sit just past a limit: 2147483648 is one more than a 32-bit signed integer holds,
// 86400 seconds is a whole day, and tiers 1 to 3 and 3 to 5 share place 3. The wheel row lists one
// slot where eight are due. The trailing backslash row decodes to an "a" and a single backslash
// with nothing after it to escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConfigRefused,
    ::testing::Values(
        RefusedCase{"not_json", "{", "malformed JSON"},
        RefusedCase{"not_an_object", "[]", "expected a JSON object"},
        RefusedCase{"unknown_key", R"({"start_gems": 1})", "\"start_gems\" is not a setting"},
        RefusedCase{"wrong_type", R"({"start_gold": "1000"})", "\"start_gold\" must be an integer"},
        RefusedCase{"negative_total", R"({"start_ticket": -1})", "\"start_ticket\" must be an integer"},
        RefusedCase{"fraction", R"({"video_cap": 2.5})", "\"video_cap\" must be an integer"},
        RefusedCase{"too_wide", R"({"start_gold": 2147483648})", "\"start_gold\" must be an integer"},
        RefusedCase{"zero_ttl", R"({"token_idle_ttl_s": 0})", "\"token_idle_ttl_s\""},
        RefusedCase{"offset_of_a_day", R"({"day_offset_s": 86400})", "\"day_offset_s\""},
        RefusedCase{"notice_not_text", R"({"notice": 5})", "\"notice\" must be a string"},
        // The client unescapes only these four sequences.
        RefusedCase{"notice_unknown_escape", R"({"notice": "a\\u0041"})", "\"notice\" may hold"},
        RefusedCase{"notice_trailing_backslash", R"({"notice": "a\\"})", "\"notice\" may hold"},
        RefusedCase{"switch_not_a_flag", R"({"allow_bind_switch": 1})",
                    "\"allow_bind_switch\" must be true or false"},
        RefusedCase{"chance_above_one", R"({"wish_piece_chance": 1.5})",
                    "\"wish_piece_chance\" must be a number"},
        RefusedCase{"record_of_wrong_shape", R"({"welcome_mail": {"title": "Hi", "content": "x"}})",
                    "\"welcome_mail\" reward: missing"},
        RefusedCase{"mail_reward_unreadable",
                    R"({"welcome_mail": {"title": "", "content": "", "reward": "3*1"}})",
                    "\"welcome_mail\" reward must be"},
        RefusedCase{"task_panel_not_safe",
                    R"({"tasks": [{"id": 1, "name": "1", "eventTarget": 7, "targetValue": 1,)"
                    R"( "reward": "1*5", "event": "sign", "daily": true}]})",
                    "eventTarget 7 is not a panel"},
        RefusedCase{"task_event_unknown",
                    R"({"tasks": [{"id": 1, "name": "1", "eventTarget": 6, "targetValue": 1,)"
                    R"( "reward": "1*5", "event": "dance", "daily": true}]})",
                    "\"dance\" is not an event"},
        RefusedCase{"task_reward_of_two_items",
                    R"({"tasks": [{"id": 1, "name": "1", "eventTarget": 6, "targetValue": 1,)"
                    R"( "reward": "1*5;0*1", "event": "sign", "daily": true}]})",
                    "reward must be one item"},
        RefusedCase{"wheel_of_seven",
                    R"({"wheel_prizes": [{"itemId": 1, "count": 1, "item": 0, "weight": 1}]})",
                    "must list exactly the 8 slots"},
        RefusedCase{"tiers_overlap", R"({"like_tiers": [{"first": 1, "last": 3}, {"first": 3, "last": 5}]})",
                    "places must ascend"},
        RefusedCase{"cafe_status", R"({"cafe_start_facilities": [{"id": 101, "status": 3}]})", "status is 1"},
        RefusedCase{"cafe_without_food", R"({"cafe_start_foods": []})",
                    "\"cafe_start_foods\" must not be empty"}),
    [](const auto& param) { return std::string(param.param.name); });

// After JSON decoding, each of the four sequences is still a backslash and one more character, and
// FromText must return them that way, without unescaping them.
TEST(ConfigTest, NoticeEscapesTheClientKnowsAreAccepted) {
    EXPECT_EQ(Config::FromText(R"({"notice": "a\\n\\t\\r\\\\b"})").notice, "a\\n\\t\\r\\\\b");
}

} // namespace
} // namespace zereziv::server::test
