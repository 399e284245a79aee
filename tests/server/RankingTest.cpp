/*
 * Tests the outfit ranking: players upload a picture, others like it, and ranking, oneranking and
 * find show the order. Uploaders prepares players in a known order by moving the clock between
 * uploads, and the tests compare the returned pids with that list. Further tests cover the exact
 * text of an entry, the cost of likes and the daily upload limit.
 */
#include "ServerHarness.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zereziv::server::test {
namespace {

// The pieces join into one JSON object without spaces. A later test expects this very text back
// inside an entry, so the order of its keys matters.
const std::string kTop =
    R"({"zerezivID":1001,"BigEquipTypeID":8,"isShowStore":1,"layerIndex01":10,"layerIndex02":0,)"
    R"("SmallEquipType":8,"isNew":0,"isUnlock":0,"productPrice":10,"tag":10011,"tagValue":0,"colorId":0})";
const std::string kUpload = "{\"data\":[" + kTop + "]}";

// Players who upload one second apart, so that without likes they rank in this order.
std::vector<Session> Uploaders(ServerHarness& harness, int count) {
    std::vector<Session> sessions;
    for (int i = 0; i < count; ++i) {
        sessions.push_back(harness.Login());
        EXPECT_EQ(harness.Code("/player/upPicture", kUpload, sessions.back()), 0);
        // Gives each upload its own second; with equal times nothing here would fix the order of
        // players without likes.
        harness.clock().Advance(1);
    }
    return sessions;
}

// One ranking request: how many uploaded, which page is asked for and by whom, and then the values
// expected back.
struct PageCase {
    const char* name;
    int players;
    int pageAsked;
    bool viewerIsLast;
    int page;
    int maxPage;
    int rows;
    // The viewer's own place counted from 1, or 0 for a viewer who has uploaded nothing.
    int owen;
};

class RankingPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(RankingPages, HoldSixPlayersAndClampThePage) {
    ServerHarness harness;
    const auto& c = GetParam();
    auto uploaders = Uploaders(harness, c.players);
    // Rows with viewerIsLast need at least one player, as back() on an empty vector is undefined.
    auto viewer = c.viewerIsLast ? uploaders.back() : harness.Login();
    auto data = harness.Data("/player/ranking", fmt::format(R"({{"page":{}}})", c.pageAsked), viewer);
    EXPECT_EQ(data["page"], c.page);
    EXPECT_EQ(data["maxPage"], c.maxPage);
    EXPECT_EQ(data["owen"], c.owen);
    // ASSERT, because the loop below would otherwise read rows that aren't there.
    ASSERT_EQ(data["ranks"].size(), static_cast<std::size_t>(c.rows));
    // Page p starts at index (p - 1) * 6, so the single row of page 3 is uploaders[12], the
    // thirteenth player.
    for (int i = 0; i < c.rows; ++i) {
        EXPECT_EQ(data["ranks"][static_cast<std::size_t>(i)]["pid"],
                  uploaders[static_cast<std::size_t>((c.page - 1) * 6 + i)].pid);
    }
    // One place past the last answers with nobody; anything further ends the chain.
    EXPECT_EQ(
        harness.Game("/player/oneranking", fmt::format(R"({{"ranking":{}}})", c.players + 1), viewer).body,
        fmt::format(R"({{"code":0,"data":{{"info":null,"ranking":{}}}}})", c.players + 1));
    // With 5 players, place 6 answers with null info but place 7 gives code 20, as does place 0.
    EXPECT_EQ(harness.Code("/player/oneranking", fmt::format(R"({{"ranking":{}}})", c.players + 2), viewer),
              20);
    EXPECT_EQ(harness.Code("/player/oneranking", R"({"ranking":0})", viewer), 20);
    // Without players there is no last place to ask for.
    if (c.players > 0) {
        EXPECT_EQ(harness.Data("/player/oneranking", fmt::format(R"({{"ranking":{}}})", c.players),
                               viewer)["info"]["pid"],
                  uploaders.back().pid);
    }
}

// Thirteen players fill 6 + 6 + 1 places on three pages, so page 0 becomes 1 and page 99 becomes
// 3. Six players fill one page exactly and must not open an empty second one.
INSTANTIATE_TEST_SUITE_P(Sizes, RankingPages,
                         ::testing::Values(PageCase{"nobody", 0, 1, false, 1, 1, 0, 0},
                                           PageCase{"five", 5, 1, false, 1, 1, 5, 0},
                                           PageCase{"six_page_two_is_clamped", 6, 2, false, 1, 1, 6, 0},
                                           PageCase{"thirteen_last_page", 13, 3, false, 3, 3, 1, 0},
                                           PageCase{"thirteen_page_zero", 13, 0, false, 1, 3, 6, 0},
                                           PageCase{"thirteen_page_beyond", 13, 99, false, 3, 3, 1, 0},
                                           PageCase{"thirteen_own_place", 13, 2, true, 2, 3, 6, 13}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(RankingTest, ARankedPlayerIsShownWithTheOutfitAsUploaded) {
    ServerHarness harness;
    auto session = harness.Login();
    auto player = Uploaders(harness, 1).front();
    // The stored country "Unknown" has to appear as an empty string in the entry.
    harness.control().SetPlayer(player.pid, "country", "Unknown");
    // A player who never renamed is shown as Guest with the last four digits of the pid, padded
    // with zeros: pid 100007 would give Guest0007.
    auto rank =
        fmt::format(R"({{"pid":{},"name":"Guest{:04d}","country":"","avatar":"head_01","box":"","good":0,)"
                    R"("picture":[{}]}})",
                    player.pid, player.pid % 10000, kTop);
    EXPECT_EQ(harness.Game("/player/ranking", R"({"page":1})", session).body,
              fmt::format(R"({{"code":0,"data":{{"ranks":[{}],"owen":0,"maxPage":1,"page":1}}}})", rank));
    EXPECT_EQ(harness.Game("/player/find", fmt::format(R"({{"otherId":{}}})", player.pid), session).body,
              fmt::format(R"({{"code":0,"data":{{"info":{},"ranking":1}}}})", rank));
    // The caller has uploaded nothing, so the search finds no place. It is journaled all the same,
    // which makes the count below 2.
    EXPECT_EQ(harness.Game("/player/find", fmt::format(R"({{"otherId":{}}})", session.pid), session).body,
              R"({"code":0,"data":{"info":null,"ranking":0}})");
    EXPECT_EQ(harness.server().journal().Count("find", session.pid), 2u);
}

struct LikeCase {
    const char* name;
    int ticket;
    bool targetUploaded;
    bool self;
    int freeLikes;
    // A format pattern, hence the doubled braces; {} takes the pid that was liked. Refusals have
    // no {} and the argument is then ignored.
    std::string reply;
};

class Likes : public ::testing::TestWithParam<LikeCase> {};

TEST_P(Likes, SpendAFreeLikeOrTickets) {
    ServerHarness harness;
    auto session = harness.Login();
    auto target = harness.Login();
    const auto& c = GetParam();
    // The caller uploads as well, so that liking oneself is refused with 51 for being oneself and
    // not with 50 for a missing outfit.
    if (c.targetUploaded) {
        ASSERT_EQ(harness.Code("/player/upPicture", kUpload, target), 0);
        ASSERT_EQ(harness.Code("/player/upPicture", kUpload, session), 0);
    }
    harness.control().SetPlayer(session.pid, "free_likes", c.freeLikes);
    auto other = c.self ? session.pid : target.pid;
    auto reply = harness.Game("/player/like", fmt::format(R"({{"otherId":{},"ticket":{}}})", other, c.ticket),
                              session);
    EXPECT_EQ(reply.body, fmt::format(fmt::runtime(c.reply), other));
}

// A free like takes one from the free likes, 5 to 4, and leaves the 10 tickets. A like with 3
// tickets leaves 10 - 3 = 7 and all 5 free likes. Eleven tickets are more than the player has and
// give 11, while 1000 and -1 are refused as values with code 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Likes,
    ::testing::Values(LikeCase{"free_like", 0, true, false, 5,
                               R"({{"code":0,"data":{{"ticket":10,"like":4,"otherId":{}}}}})"},
                      LikeCase{"no_free_like_left", 0, true, false, 0, R"({{"code":23}})"},
                      LikeCase{"ticket_like", 3, true, false, 5,
                               R"({{"code":0,"data":{{"ticket":7,"like":5,"otherId":{}}}}})"},
                      LikeCase{"all_tickets", 10, true, false, 5,
                               R"({{"code":0,"data":{{"ticket":0,"like":5,"otherId":{}}}}})"},
                      LikeCase{"tickets_short", 11, true, false, 5, R"({{"code":11}})"},
                      LikeCase{"ticket_count_too_large", 1000, true, false, 5, R"({{"code":1}})"},
                      LikeCase{"ticket_count_negative", -1, true, false, 5, R"({{"code":1}})"},
                      LikeCase{"target_without_upload", 0, false, false, 5, R"({{"code":50}})"},
                      LikeCase{"own_outfit", 0, true, true, 5, R"({{"code":51}})"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(RankingTest, LikesOrderTheWeekAndUploadsAreFiveADay) {
    ServerHarness harness;
    auto players = Uploaders(harness, 3);
    auto fan = harness.Login();
    // Two tickets for the last uploader and a free like for the second reverse the upload order,
    // so the result can't come from upload times.
    ASSERT_EQ(
        harness.Code("/player/like", fmt::format(R"({{"otherId":{},"ticket":2}})", players[2].pid), fan), 0);
    ASSERT_EQ(
        harness.Code("/player/like", fmt::format(R"({{"otherId":{},"ticket":0}})", players[1].pid), fan), 0);
    auto ranks = harness.Data("/player/ranking", R"({"page":1})", fan)["ranks"];
    ASSERT_EQ(ranks.size(), 3u);
    EXPECT_EQ(ranks[0]["pid"], players[2].pid);
    EXPECT_EQ(ranks[0]["good"], 2);
    EXPECT_EQ(ranks[1]["pid"], players[1].pid);
    EXPECT_EQ(ranks[2]["pid"], players[0].pid);
    // A new upload replaces the outfit and keeps the week's likes.
    for (int left = 3; left >= 0; --left) {
        // Uploaders already used one of the five uploads, so the counts left are 3, 2, 1 and 0,
        // and the next upload gives 23.
        EXPECT_EQ(harness.Game("/player/upPicture", kUpload, players[2]).body,
                  fmt::format(R"({{"code":0,"data":{{"count":{}}}}})", left));
    }
    EXPECT_EQ(harness.Game("/player/upPicture", kUpload, players[2]).body, R"({"code":23})");
    EXPECT_EQ(harness.Data("/player/ranking", R"({"page":1})", fan)["ranks"][0]["good"], 2);
    EXPECT_EQ(harness.LoginData(players[2])["upCount"], 0);
    // This player has uploaded once, so the refusal comes from the incomplete item and not from
    // the daily limit.
    EXPECT_EQ(harness.Code("/player/upPicture", R"({"data":[{"zerezivID":1}]})", players[0]), 1);
}

} // namespace
} // namespace zereziv::server::test
