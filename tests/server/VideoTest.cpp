/*
 * Covers the two ways to turn something else into currency: watching videos and exchanging
 * diamonds. The video test is one long day, in which each request depends on the count left by the
 * one before, followed by the reset on the next day. The exchange test is a table of independent
 * trades, each with a new player.
 */
#include "ServerHarness.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

namespace zereziv::server::test {
namespace {

// The fixture's "advertisingGold" is 100,150,200: the n-th gold video of a day pays entry n, the last
// entry repeating; the reply's lookAdCount is the next video's entry.
TEST(VideoTest, GoldVideosStepThroughTheTableAndTheDayHasTwenty) {
    ServerHarness harness;
    auto session = harness.Login();
    // What the reply must show after one video: total gold, videos left today, and the step
    // reached in the table.
    struct Step {
        int gold;
        int count;
        int lookAdCount;
    };
    int ticket = 10;
    // From 1000 gold the videos pay 100, 150, 200, 200 and 200, which ends at 1850. The step goes
    // on rising to 5 although the table has three entries.
    for (auto step :
         {Step{1100, 19, 1}, Step{1250, 18, 2}, Step{1450, 17, 3}, Step{1650, 16, 4}, Step{1850, 15, 5}}) {
        EXPECT_EQ(harness.Game("/player/lookAd", R"({"type":0})", session).body,
                  fmt::format(R"({{"code":0,"data":{{"gold":{},"count":{},"lookAdCount":{},"ticket":{}}}}})",
                              step.gold, step.count, step.lookAdCount, ticket));
    }
    // A ticket video pays "advertisingPaper" and leaves the gold step.
    EXPECT_EQ(harness.Game("/player/lookAd", R"({"type":1})", session).body,
              R"({"code":0,"data":{"gold":1850,"count":14,"lookAdCount":5,"ticket":12}})");
    // Five gold videos and one ticket video are used, so these 14 complete the twenty and the next
    // one gets 23.
    for (int i = 0; i < 14; ++i) {
        ASSERT_EQ(harness.Code("/player/lookAd", R"({"type":1})", session), 0) << i;
    }
    EXPECT_EQ(harness.Game("/player/lookAd", R"({"type":0})", session).body, R"({"code":23})");
    auto data = harness.LoginData(session);
    EXPECT_EQ(data["lookCount"], 0);
    EXPECT_EQ(data["lookAdCount"], 5);
    harness.clock().Advance(86400);
    data = harness.LoginData(session);
    EXPECT_EQ(data["lookCount"], 20);
    EXPECT_EQ(data["lookAdCount"], 0);
    // Videos are available again by now, so the refusal comes from the unknown type and not from
    // the daily limit. The token is the one from the latest login.
    EXPECT_EQ(harness.Code("/player/lookAd", R"({"type":2})", Session{session.pid, data["token"]}), 1);
}

// One trade, with the diamonds held before it. Gold and tickets start at 1000 and 10.
struct ExchangeCase {
    const char* name;
    int type;
    int diamond;
    std::string reply;
};

class Exchange : public ::testing::TestWithParam<ExchangeCase> {};

// The large gold trade takes 50 of 60 diamonds and makes 7000 gold. The unknown kinds hold 100
// diamonds, so their code 1 cannot come from a shortage, which gives 10.
TEST_P(Exchange, TradesDiamondsAtTheTableRate) {
    ServerHarness harness;
    auto session = harness.Login();
    harness.control().SetPlayer(session.pid, "diamond", GetParam().diamond);
    EXPECT_EQ(harness.Game("/shop/exchange", fmt::format(R"({{"type":{}}})", GetParam().type), session).body,
              GetParam().reply);
}

// Rates: 1 is 10 diamonds for 1000 gold, 2 is 50 for 6000 gold, 3 is 10 for 5 tickets, 4 is 50 for 30
// tickets.
INSTANTIATE_TEST_SUITE_P(
    Rates, Exchange,
    ::testing::Values(ExchangeCase{"gold_small", 1, 10,
                                   R"({"code":0,"data":{"gold":2000,"diamond":0,"type":1,"ticket":10}})"},
                      ExchangeCase{"gold_large", 2, 60,
                                   R"({"code":0,"data":{"gold":7000,"diamond":10,"type":2,"ticket":10}})"},
                      ExchangeCase{"tickets_small", 3, 10,
                                   R"({"code":0,"data":{"gold":1000,"diamond":0,"type":3,"ticket":15}})"},
                      ExchangeCase{"tickets_large", 4, 50,
                                   R"({"code":0,"data":{"gold":1000,"diamond":0,"type":4,"ticket":40}})"},
                      ExchangeCase{"diamonds_short", 2, 49, R"({"code":10})"},
                      ExchangeCase{"unknown_kind", 5, 100, R"({"code":1})"},
                      ExchangeCase{"kind_zero", 0, 100, R"({"code":1})"}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace zereziv::server::test
