/*
 * Moves the server's clock and checks what a new day or week changes: week numbers, the like
 * ranking with its honours and mails, both sign-in tracks and the daily allowances. Each server
 * test builds its own harness, acts as one or more players, advances the clock instead of waiting,
 * and reads the outcome through the game's own requests. A change of day or week takes effect at
 * the next request, so the tests advance first and then send something, with a fresh login after
 * each long jump.
 */
#include "ServerHarness.h"

#include "server/GameCalendar.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

namespace zereziv::server::test {
namespace {

const std::string kUpload =
    R"({"data":[{"zerezivID":1001,"BigEquipTypeID":8,"isShowStore":1,"layerIndex01":10,)"
    R"("layerIndex02":0,"SmallEquipType":8,"isNew":0,"isUnlock":0,"productPrice":10,"tag":10011,)"
    R"("tagValue":0,"colorId":0}]})";
constexpr std::int64_t kWeek = 7 * 86400;

// WeekOfDay turns a day number into a running week index and WeekOfYear turns that index into the
// ISO week. Thursday 2026-01-01 (20454) and Monday 2025-12-29 (20451) lie in one week and both
// give 1, while Sunday 2021-01-03 still counts as week 53 of 2020.
TEST(WeekNumberTest, IsTheIsoWeekOfTheMonday) {
    struct Case {
        const char* date;
        std::int64_t day;
        std::int32_t week;
    };
    // Days since 1970-01-01.
    for (auto c : {Case{"2026-03-02", 20514, 10}, Case{"2026-01-01", 20454, 1}, Case{"2025-12-29", 20451, 1},
                   Case{"2021-01-03", 18630, 53}, Case{"2024-12-30", 20087, 1}, Case{"1970-01-05", 4, 2}}) {
        EXPECT_EQ(GameCalendar::WeekOfYear(GameCalendar::WeekOfDay(c.day)), c.week) << c.date;
    }
    // Day 0 is a Thursday, so index 0 ends on Sunday, day 3, and index 1 starts on Monday, day 4.
    // Day 20514 is 2930 full weeks after that Monday, which makes its index 2931.
    EXPECT_EQ(GameCalendar::WeekOfDay(3), 0);
    EXPECT_EQ(GameCalendar::WeekOfDay(4), 1);
}

// Gives the player's ranking mails as "reward | content" in list order. The title test keeps other
// mail, such as a new player's welcome mail, out of the result.
std::vector<std::string> MailRewards(ServerHarness& harness, const Session& session) {
    std::vector<std::string> rewards;
    auto emailList = harness.Data("/email/list", "{}", session)["email"];
    for (const auto& mail : emailList) {
        if (mail["title"] == "Like ranking") {
            rewards.push_back(mail["reward"].get<std::string>() + " | " + mail["content"].get<std::string>());
        }
    }
    return rewards;
}

// The likes must be in falling order with zeros last, because the test takes a player's index as
// the expected place. At most four may be above zero, because the test lists only four tier texts.
struct WeekCase {
    const char* name;
    // Likes received by each uploader in the week, in tickets.
    std::vector<int> likes;
    bool honoured;
};

class WeekEnd : public ::testing::TestWithParam<WeekCase> {};

TEST_P(WeekEnd, HonoursTheTopThreeAndMailsTheTiers) {
    ServerHarness harness;
    const auto& c = GetParam();
    std::vector<Session> players;
    auto fan = harness.Login();
    // One ticket becomes one like, so the fan needs at least the sum of a case's likes: 9 + 5 + 2
    // + 1 = 17 in the largest.
    harness.control().SetPlayer(fan.pid, "ticket", 1000);
    for (std::size_t i = 0; i < c.likes.size(); ++i) {
        players.push_back(harness.Login());
        ASSERT_EQ(harness.Code("/player/upPicture", kUpload, players.back()), 0);
        // Ticket 0 would be a free like and use up the fan's likeCount, so a player meant to stay
        // unliked is skipped.
        if (c.likes[i] > 0) {
            ASSERT_EQ(
                harness.Code("/player/like",
                             fmt::format(R"({{"otherId":{},"ticket":{}}})", players.back().pid, c.likes[i]),
                             fan),
                0);
        }
    }
    // Monday 2026-03-02 is in week 10; the next request after the week ends closes it.
    harness.clock().Advance(kWeek);
    // This login is the first request of the new week, so it closes week 10. It also replaces a
    // session that is too old after seven days.
    fan = harness.Login(fan.pid);
    auto honours = harness.Data("/player/honor", "{}", fan);
    if (!c.honoured) {
        EXPECT_EQ(honours.dump(), "[]");
    } else {
        ASSERT_EQ(honours.size(), 1u);
        EXPECT_EQ(honours[0]["week"], 10);
        ASSERT_EQ(honours[0]["info"].size(), 3u);
        for (std::size_t place = 0; place < 3; ++place) {
            EXPECT_EQ(honours[0]["info"][place]["pid"], players[place].pid);
            EXPECT_EQ(honours[0]["info"][place]["good"], c.likes[place]);
            EXPECT_EQ(honours[0]["info"][place]["box"], "");
        }
    }
    // Tiers: place 1, places 2 and 3, places 4 to 10; only liked players are placed.
    const std::vector<std::string> tiers = {"0*100;1*5000;2*20", "0*50;1*2000;2*10", "0*50;1*2000;2*10",
                                            "0*20;1*1000;2*5"};
    for (std::size_t i = 0; i < players.size(); ++i) {
        auto session = harness.Login(players[i].pid);
        auto rewards = MailRewards(harness, session);
        if (c.likes[i] == 0) {
            EXPECT_TRUE(rewards.empty()) << i;
            continue;
        }
        ASSERT_EQ(rewards.size(), 1u) << i;
        // The place is i + 1: the third player of four_players gets "0*50;1*2000;2*10" and a text
        // that says "placed 3 in week 10".
        EXPECT_EQ(rewards[0], fmt::format("{} | Your outfit placed {} in week 10. Here is your reward!",
                                          tiers[i], i + 1));
    }
    // The new week starts with no likes.
    auto ranks = harness.Data("/player/ranking", R"({"page":1})", fan)["ranks"];
    for (const auto& rank : ranks) {
        EXPECT_EQ(rank["good"], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Weeks, WeekEnd,
    ::testing::Values(WeekCase{"four_players", {9, 5, 2, 1, 0}, true},
                      // The honour row shows three players without a check, so a shorter week has none.
                      WeekCase{"two_liked_players", {4, 3, 0}, false},
                      WeekCase{"nobody_liked", {0, 0, 0}, false}),
    [](const auto& param) { return std::string(param.param.name); });

// One day of a player's sign-in: the state at login, what signing replies, and the state after.
struct SignDay {
    // Days moved forward before this one (1 = the next day).
    int advance;
    // Ten times the day of the cycle, plus 1 once that day is signed: 30 is day 3 still open and
    // 31 is day 3 signed.
    int before;
    std::string type;
    // In the reply, rewardType 1 is gold and 0 is diamonds, and rewardData is the new balance, not
    // the amount. From 1000 gold and 50 diamonds, day 1 gives 1000 + 100 = 1100 and the doubled
    // day 2 gives 50 + 2 * 5 = 60.
    std::string reply;
    int after;
};

// The fixture's week: gold 100, diamonds 5, gold 200, diamonds 10, gold 300, diamonds 15, diamonds 30;
// "signReward" doubles the reward after a video. At 10:00 the next day begins in 50400 s.
TEST(SignInTest, FollowsTheSevenDayCycleWithoutRestartingOnMissedDays) {
    ServerHarness harness;
    auto session = harness.Login();
    const std::vector<SignDay> days = {
        {0, 10, "0", R"({"code":0,"data":{"signTime":50400,"sign":11,"rewardType":1,"rewardData":1100}})",
         11},
        {1, 20, "1", R"({"code":0,"data":{"signTime":50400,"sign":21,"rewardType":0,"rewardData":60}})", 21},
        // Two days missed: the cycle goes on where it was.
        {3, 30, "0", R"({"code":0,"data":{"signTime":50400,"sign":31,"rewardType":1,"rewardData":1300}})",
         31},
        {1, 40, "0", R"({"code":0,"data":{"signTime":50400,"sign":41,"rewardType":0,"rewardData":70}})", 41},
        {1, 50, "0", R"({"code":0,"data":{"signTime":50400,"sign":51,"rewardType":1,"rewardData":1600}})",
         51},
        {1, 60, "0", R"({"code":0,"data":{"signTime":50400,"sign":61,"rewardType":0,"rewardData":85}})", 61},
        {1, 70, "1", R"({"code":0,"data":{"signTime":50400,"sign":71,"rewardType":0,"rewardData":145}})", 71},
        {1, 10, "0", R"({"code":0,"data":{"signTime":50400,"sign":11,"rewardType":1,"rewardData":1700}})",
         11},
    };
    // One player carries the balance through all rows, so a changed reward shifts the later
    // figures of its currency: the last 1700 is 1000 + 100 + 200 + 300 + 100.
    for (std::size_t i = 0; i < days.size(); ++i) {
        const auto& day = days[i];
        harness.clock().Advance(day.advance * 86400);
        session = harness.Login(session.pid);
        EXPECT_EQ(harness.LoginData(session)["sign"], day.before) << "day " << i;
        auto marker = harness.Data("/player/heart", "", session)[1];
        // Element 1 is the sign-in marker. The dump lists its keys alphabetically, as nlohmann's
        // default object sorts them, although the reply itself writes type first.
        EXPECT_EQ(marker.dump(), R"({"status":true,"type":2})") << "day " << i;
        EXPECT_EQ(harness.Game("/player/sign", "{\"type\":" + day.type + "}", session).body, day.reply)
            << "day " << i;
        EXPECT_EQ(harness.Code("/player/sign", R"({"type":0})", session), 21);
        EXPECT_EQ(harness.Code("/player/sign", R"({"type":1})", session), 21);
        EXPECT_EQ(harness.Data("/player/heart", "", session)[1]["status"], false);
        EXPECT_EQ(harness.LoginData(session)["sign"], day.after) << "day " << i;
    }
    // The day is already signed, yet the code is 1 and not 21, so an unknown type takes precedence
    // over the signed state.
    EXPECT_EQ(harness.Code("/player/sign", R"({"type":2})", session), 1);
}

TEST(SignInTest, TheFirstWeekGivesItemsThenEnds) {
    ServerHarness harness;
    auto session = harness.Login();
    for (int day = 1; day <= 7; ++day) {
        if (day > 1) {
            harness.clock().Advance(86400);
            session = harness.Login(session.pid);
        }
        EXPECT_EQ(harness.LoginData(session)["firstSign"], day * 10);
        // Each day gives the next two pieces: day 3 gives 1100 + 6 - 1 = 1105 and 1106. Suit 5
        // comes only with day 7; the other days report 0.
        EXPECT_EQ(harness.Game("/player/firstSign", "{}", session).body,
                  fmt::format(R"({{"code":0,"data":{{"firstSign":{},"piece":[{},{}],"suit":{}}}}})",
                              day * 10 + 1, 1100 + 2 * day - 1, 1100 + 2 * day, day == 7 ? 5 : 0));
        EXPECT_EQ(harness.Code("/player/firstSign", "{}", session), 21);
        EXPECT_EQ(harness.LoginData(session)["firstSign"], day * 10 + 1);
    }
    auto data = harness.LoginData(session);
    EXPECT_EQ(data["suit"], "5");
    EXPECT_EQ(data["piece"], "1101#1102#1103#1104#1105#1106#1107#1108#1109#1110#1111#1112#1113#1114");
    harness.clock().Advance(86400);
    session = harness.Login(session.pid);
    // After the seventh day the track is over: the login shows 0, and a claim gets the same 21 as
    // a repeated claim.
    EXPECT_EQ(harness.LoginData(session)["firstSign"], 0);
    EXPECT_EQ(harness.Code("/player/firstSign", "{}", session), 21);
}

struct AllowanceCase {
    const char* name;
    std::string path;
    std::string body;
    // The login field that counts what is left, its start value and its value after one use.
    std::string field;
    int start;
    int afterUse;
};

class DailyAllowances : public ::testing::TestWithParam<AllowanceCase> {};

TEST_P(DailyAllowances, ComeBackAtTheFirstRequestOfANewDay) {
    ServerHarness harness;
    auto session = harness.Login();
    auto other = harness.Login();
    ASSERT_EQ(harness.Code("/player/upPicture", kUpload, other), 0);
    const auto& c = GetParam();
    std::string body = c.body;
    // The other player's pid is known only at run time, so the table holds the five letters OTHER
    // in its place. Bodies without them go out unchanged.
    if (auto at = body.find("OTHER"); at != std::string::npos) {
        body.replace(at, 5, std::to_string(other.pid));
    }
    EXPECT_EQ(harness.LoginData(session)[c.field], c.start);
    ASSERT_EQ(harness.Code(c.path, body, session), 0);
    EXPECT_EQ(harness.LoginData(session)[c.field], c.afterUse);
    // 13:59:59 later it is still the same day; one second more begins the next.
    harness.clock().Advance(50399);
    // The old session does not last this long. The new login must not reset the counter by itself.
    session = harness.Login(session.pid);
    EXPECT_EQ(harness.LoginData(session)[c.field], c.afterUse);
    harness.clock().Advance(1);
    EXPECT_EQ(harness.LoginData(session)[c.field], c.start);
}

INSTANTIATE_TEST_SUITE_P(
    Allowances, DailyAllowances,
    ::testing::Values(
        AllowanceCase{"videos", "/player/lookAd", R"({"type":0})", "lookCount", 20, 19},
        AllowanceCase{"gold_video_step", "/player/lookAd", R"({"type":0})", "lookAdCount", 0, 1},
        AllowanceCase{"free_likes", "/player/like", R"({"otherId":OTHER,"ticket":0})", "likeCount", 5, 4},
        AllowanceCase{"uploads", "/player/upPicture", kUpload, "upCount", 5, 4}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(WeekEndTest, EachFinishedWeekIsClosedInOrderAndTheListKeepsEight) {
    ServerHarness harness;
    auto fan = harness.Login();
    harness.control().SetPlayer(fan.pid, "ticket", 100000);
    std::vector<Session> players;
    for (int i = 0; i < 3; ++i) {
        players.push_back(harness.Login());
        ASSERT_EQ(harness.Code("/player/upPicture", kUpload, players.back()), 0);
    }
    // The login at the top of each round closes the week before. The three players get 3, 2 and 1
    // likes, because a week with fewer than three liked players would leave no honour row and the
    // list would come out shorter.
    for (int week = 0; week < 10; ++week) {
        fan = harness.Login(fan.pid);
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(harness.Code("/player/like",
                                   fmt::format(R"({{"otherId":{},"ticket":{}}})", players[i].pid, 3 - i),
                                   fan),
                      0);
        }
        harness.clock().Advance(kWeek);
    }
    // The tenth week is still open when the loop ends, and this login closes it.
    fan = harness.Login(fan.pid);
    auto honours = harness.Data("/player/honor", "{}", fan);
    ASSERT_EQ(honours.size(), 8u);
    // The newest week comes first. Weeks 10 to 19 were closed, so keeping eight drops 10 and 11,
    // while the journal still counts all ten.
    EXPECT_EQ(honours[0]["week"], 19);
    EXPECT_EQ(honours[7]["week"], 12);
    EXPECT_EQ(harness.server().journal().Count("week_end"), 10u);
}

} // namespace
} // namespace zereziv::server::test
