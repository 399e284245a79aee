/*
 * These tests follow a token through its life: issue at login, the header check, expiry, the
 * relogin window, grace for some requests, and logout. Time moves only when a test advances the
 * harness's manual clock, so limits are checked to the exact second. Heart is the usual probe: 0
 * means the token is accepted, 3 that it is refused outright and 100 that it has expired. Some
 * tests also read the server's journal and log, to see why a request was refused and that no token
 * is written there.
 */
#include "ServerHarness.h"

#include "server/RequestLog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <functional>

namespace zereziv::server::test {
namespace {

// A heartbeat is more than a query: an accepted one restarts the token's idle time, and one
// refused with 100 opens the relogin window.
int Heart(ServerHarness& harness, const Session& session) {
    return ServerHarness::CodeOf(harness.Game("/player/heart", "", session));
}

std::string ReloginBody(std::int32_t pid) {
    return fmt::format(R"({{"pid":{}}})", pid);
}

// 0 and the new token, or the refusal code.
std::pair<int, std::string> Relogin(ServerHarness& harness, std::int32_t pid) {
    // No session headers are sent; the server decides by the pid and whether a window is open for
    // it.
    auto reply = harness.Game("/player/reLogin", ReloginBody(pid));
    int code = ServerHarness::CodeOf(reply);
    // Returns before the parse below because a refusal has no data to take a token from.
    if (code != 0) {
        return {code, ""};
    }
    return {0, nlohmann::json::parse(reply.body)["data"]["token"].get<std::string>()};
}

struct HeaderCase {
    const char* name;
    // Headers made from the caller's session and another player's.
    std::function<HeaderList(const Session& own, const Session& other)> headers;
    int code;
    // The kind of journal entry expected exactly once, or null when the case doesn't check the
    // journal.
    const char* journalKind;
};

class SessionHeaders : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(SessionHeaders, DecideTheSessionCheck) {
    ServerHarness harness;
    auto own = harness.Login();
    // A second new player, needed for the case that pairs one player's token with another's pid.
    auto other = harness.Login();
    const auto& c = GetParam();
    auto reply = harness.Game("/player/heart", "", c.headers(own, other));
    EXPECT_EQ(ServerHarness::CodeOf(reply), c.code) << reply.body;
    if (c.journalKind != nullptr) {
        // Both kinds of refusal answer with code 3, so only the journal tells a malformed or
        // missing header from a forgery.
        EXPECT_EQ(harness.server().journal().Count(c.journalKind), 1u) << harness.server().journal().Text();
    }
}

std::string Pid(const Session& s) {
    return std::to_string(s.pid);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, SessionHeaders,
    ::testing::Values(
        HeaderCase{"valid",
                   [](auto& own, auto&) {
                       return HeaderList{{"token", own.token}, {"pid", Pid(own)}};
                   },
                   0, nullptr},
        HeaderCase{"no_headers", [](auto&, auto&) { return HeaderList{}; }, 3, "session_refused"},
        HeaderCase{"token_only",
                   [](auto& own, auto&) {
                       return HeaderList{{"token", own.token}};
                   },
                   3, "session_refused"},
        HeaderCase{"pid_only",
                   [](auto& own, auto&) {
                       return HeaderList{{"pid", Pid(own)}};
                   },
                   3, "session_refused"},
        HeaderCase{"pid_not_decimal",
                   [](auto& own, auto&) {
                       return HeaderList{{"token", own.token}, {"pid", "12a"}};
                   },
                   3, "session_refused"},
        HeaderCase{"pid_with_sign",
                   [](auto& own, auto&) {
                       // The number itself is the right pid, so the refusal is due to the sign
                       // alone.
                       return HeaderList{{"token", own.token}, {"pid", "+" + Pid(own)}};
                   },
                   3, "session_refused"},
        HeaderCase{"pid_too_wide",
                   [](auto& own, auto&) {
                       // One more than the largest signed 32-bit value, 2147483647.
                       return HeaderList{{"token", own.token}, {"pid", "2147483648"}};
                   },
                   3, "session_refused"},
        HeaderCase{"token_in_capitals",
                   [](auto& own, auto&) {
                       // Letter case counts: the capital form is refused as malformed, not looked
                       // up and reported as a forgery.
                       std::string upper = own.token;
                       for (auto& ch : upper) {
                           // The cast to unsigned char is needed because std::toupper is undefined
                           // for negative char values.
                           ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                       }
                       return HeaderList{{"token", upper}, {"pid", Pid(own)}};
                   },
                   3, "session_refused"},
        HeaderCase{"token_forged",
                   [](auto& own, auto&) {
                       // Has the form of a token, 32 lower-case hexadecimal digits, but was never
                       // issued, so it gets past the check of form and is journalled as a forgery.
                       return HeaderList{{"token", "0123456789abcdef0123456789abcdef"}, {"pid", Pid(own)}};
                   },
                   3, "forgery"},
        HeaderCase{"token_of_another_player",
                   [](auto& own, auto& other) {
                       // The token is live, but it belongs to a different pid, and that mismatch
                       // counts as a forgery too.
                       return HeaderList{{"token", other.token}, {"pid", Pid(own)}};
                   },
                   3, "forgery"}),
    [](const auto& param) { return std::string(param.param.name); });

struct ExpiryCase {
    const char* name;
    // Seconds between heartbeats, and how many beats are made before the checked one.
    std::int64_t step;
    // With 0 beats, step is unused and lastStep alone is the idle time.
    int beats;
    std::int64_t lastStep;
    int code;
};

class TokenExpiry : public ::testing::TestWithParam<ExpiryCase> {};

TEST_P(TokenExpiry, FollowsIdleTimeAndAge) {
    ServerHarness harness;
    auto session = harness.Login();
    const auto& c = GetParam();
    for (int i = 0; i < c.beats; ++i) {
        harness.clock().Advance(c.step);
        // ASSERT stops at the first refused beat, since the later ones could no longer keep the
        // token alive.
        ASSERT_EQ(Heart(harness, session), 0) << "beat " << i;
    }
    harness.clock().Advance(c.lastStep);
    EXPECT_EQ(Heart(harness, session), c.code);
}

// In age_at_the_limit, 47 beats of 1800 s and a last step of 1800 s give 86400 s, which is still
// accepted. In age_past_the_limit, 48 beats reach 86400 s and one more second ends the token,
// although it was idle for only that second.
INSTANTIATE_TEST_SUITE_P(
    Times, TokenExpiry,
    ::testing::Values(ExpiryCase{"idle_at_the_limit", 0, 0, 1800, 0},
                      ExpiryCase{"idle_past_the_limit", 0, 0, 1801, 100},
                      // Heartbeats slide the idle time, but not past the maximum age of a day.
                      ExpiryCase{"kept_alive", 1800, 20, 1800, 0},
                      ExpiryCase{"age_at_the_limit", 1800, 47, 1800, 0},
                      ExpiryCase{"age_past_the_limit", 1800, 48, 1, 100}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SessionTest, ReloginOnlyInsideTheWindowThatAnExpiredTokenOpens) {
    ServerHarness harness;
    auto session = harness.Login();
    // The token is still valid, so no window is open and the relogin is refused with 44.
    EXPECT_EQ(Relogin(harness, session.pid).first, 44);
    // A forged token for the pid opens nothing.
    EXPECT_EQ(ServerHarness::CodeOf(harness.Game("/player/heart", "",
                                                 Session{session.pid, "0123456789abcdef0123456789abcdef"})),
              3);
    EXPECT_EQ(Relogin(harness, session.pid).first, 44);

    harness.clock().Advance(1801);
    // This refused request is what opens the window, so it has to come before the relogin.
    ASSERT_EQ(Heart(harness, session), 100);
    auto [code, token] = Relogin(harness, session.pid);
    ASSERT_EQ(code, 0);
    EXPECT_EQ(Heart(harness, Session{session.pid, token}), 0);
    // The token that opened the window works again for ten minutes: the cafe keeps sending it.
    EXPECT_EQ(Heart(harness, session), 0);
    // At exactly 600 s after the relogin the old token still works; one second later it is expired
    // again, while the new one stays valid.
    harness.clock().Advance(600);
    EXPECT_EQ(Heart(harness, session), 0);
    harness.clock().Advance(1);
    EXPECT_EQ(Heart(harness, session), 100);
    EXPECT_EQ(Heart(harness, Session{session.pid, token}), 0);
}

TEST(SessionTest, AWindowAllowsThreeReloginsForFiveMinutes) {
    ServerHarness harness;
    auto session = harness.Login();
    harness.clock().Advance(1801);
    ASSERT_EQ(Heart(harness, session), 100);
    // A successful relogin doesn't close the window; it uses up one of three, and the fourth is
    // refused.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Relogin(harness, session.pid).first, 0) << i;
    }
    EXPECT_EQ(Relogin(harness, session.pid).first, 44);

    // A new login and its expiry open a fresh window, so the three relogins used above no longer
    // count.
    auto later = harness.Login(session.pid);
    harness.clock().Advance(1801);
    ASSERT_EQ(Heart(harness, later), 100);
    // The window is timed from the refused heartbeat: 300 s later a relogin still works, at 301 s
    // it doesn't. Only one relogin was used by then, so the second refusal is due to time and not
    // to the count.
    harness.clock().Advance(300);
    EXPECT_EQ(Relogin(harness, session.pid).first, 0);
    harness.clock().Advance(1);
    EXPECT_EQ(Relogin(harness, session.pid).first, 44);
    // A pid that no login in this test returned gets the same code as a player without a window.
    EXPECT_EQ(Relogin(harness, 123456789).first, 44);
}

TEST(SessionTest, LoginIsNeverTokenExpired) {
    ServerHarness harness;
    auto session = harness.Login();
    // Three days exceed both the idle limit and the maximum age.
    harness.clock().Advance(3 * 86400);
    EXPECT_EQ(Heart(harness, session), 100);
    auto again = harness.Login(session.pid);
    EXPECT_EQ(again.pid, session.pid);
    EXPECT_EQ(Heart(harness, again), 0);
}

struct GraceCase {
    const char* name;
    std::string path;
    std::string body;
    // Seconds after the token's expiry.
    std::int64_t expiredFor;
    // "grace": accepted despite the expired token; "expired": told to relogin.
    const char* journalKind;
};

class GraceForRewards : public ::testing::TestWithParam<GraceCase> {};

TEST_P(GraceForRewards, AcceptsOnlyValueCarryingRequestsWithinTheGraceTime) {
    ServerHarness harness;
    auto session = harness.Login();
    const auto& c = GetParam();
    // A token idle for 1800 s is still valid, so expiredFor counts from there: 1 means 1801 s
    // since the login.
    harness.clock().Advance(1800 + c.expiredFor);
    auto reply = harness.Game(c.path, c.body, session);
    auto& journal = harness.server().journal();
    // Exactly one entry is expected, so the single request must have been judged once and in the
    // expected way.
    EXPECT_EQ(journal.Count(c.journalKind), 1u) << journal.Text();
    if (std::string(c.journalKind) == "expired") {
        EXPECT_EQ(ServerHarness::CodeOf(reply), 100);
        EXPECT_EQ(Relogin(harness, session.pid).first, 0);
    } else {
        // The request may still be refused for reasons of its own, so the test asks only that the
        // code isn't the one for expiry.
        EXPECT_NE(ServerHarness::CodeOf(reply), 100) << reply.body;
        // A request accepted in grace opens no relogin window.
        EXPECT_EQ(Relogin(harness, session.pid).first, 44);
    }
}

// For the same path the body can decide: /player/sign with type 1 is given grace, with type 0 it
// isn't. The grace time ends just short of a day: 86399 s after expiry is accepted, 86400 s isn't.
INSTANTIATE_TEST_SUITE_P(
    Requests, GraceForRewards,
    ::testing::Values(GraceCase{"report_just_expired", "/report/ad", "null", 1, "grace"},
                      GraceCase{"report_within_a_day", "/report/ad", R"({"type":1})", 86399, "grace"},
                      GraceCase{"report_after_a_day", "/report/ad", "null", 86400, "expired"},
                      GraceCase{"sign_after_video", "/player/sign", R"({"type":1})", 1, "grace"},
                      GraceCase{"sign_daily", "/player/sign", R"({"type":0})", 1, "expired"},
                      GraceCase{"watch_ad", "/player/lookAd", R"({"type":0})", 1, "grace"},
                      GraceCase{"cafe_income_after_video", "/restaurant/getIncome", R"({"type":1})", 1,
                                "grace"},
                      GraceCase{"cafe_income_plain", "/restaurant/getIncome", R"({"type":0})", 1, "expired"},
                      GraceCase{"heart", "/player/heart", "", 1, "expired"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(SessionTest, GraceReportIsCounted) {
    ServerHarness harness;
    auto session = harness.Login();
    harness.clock().Advance(1801);
    EXPECT_EQ(harness.Game("/report/ad", "null", session).body, R"({"code":0})");
}

TEST(SessionTest, MoreThanFiftyRequestsInOneSecondAreRefused) {
    ServerHarness harness;
    auto session = harness.Login();
    auto other = harness.Login();
    // The clock stands still, so all these requests fall in the same second as the login, which
    // evidently takes nothing from the allowance of 50.
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(Heart(harness, session), 0) << i;
    }
    EXPECT_EQ(harness.Game("/player/heart", "", session).body, R"({"code":24})");
    // The count is kept per player, so another one isn't held back.
    EXPECT_EQ(Heart(harness, other), 0);
    harness.clock().Advance(1);
    EXPECT_EQ(Heart(harness, session), 0);
}

TEST(SessionTest, AtMostEightLiveTokensPerPlayer) {
    ServerHarness harness;
    auto first = harness.Login();
    std::vector<Session> later;
    // Together with the first login this makes nine tokens, one over the limit, and the oldest
    // gives way.
    for (int i = 0; i < 8; ++i) {
        later.push_back(harness.Login(first.pid));
    }
    // A displaced token is refused with 3, not 100, so it is treated as unknown rather than
    // expired.
    EXPECT_EQ(Heart(harness, first), 3);
    for (const auto& session : later) {
        EXPECT_EQ(Heart(harness, session), 0);
    }
}

TEST(SessionTest, LogoutRevokesOnlyThePresentedToken) {
    ServerHarness harness;
    auto session = harness.Login();
    auto second = harness.Login(session.pid);
    EXPECT_EQ(harness.Game("/player/logout", "{}", session).body, R"({"code":0})");
    EXPECT_EQ(Heart(harness, session), 3);
    // The token is already revoked, so a second logout fails the session check like any other
    // request.
    EXPECT_EQ(ServerHarness::CodeOf(harness.Game("/player/logout", "{}", session)), 3);
    EXPECT_EQ(Heart(harness, second), 0);
    // A revoked token never leads to a relogin.
    harness.clock().Advance(1801);
    // Even past the idle limit the answer stays 3. A 100 here would open a relogin window for a
    // player who has logged out.
    EXPECT_EQ(Heart(harness, session), 3);
}

TEST(SessionTest, NoTokenAppearsInTheLogOrTheJournal) {
    ServerHarness harness;
    std::vector<std::string> tokens;
    auto session = harness.Login();
    tokens.push_back(session.token);
    // From here on, tokens pass through many outcomes: accepted, expired, renewed, forged, logged
    // out, unknown path, oversized body and malformed body. Each could write them to the log in
    // its own way.
    Heart(harness, session);
    harness.clock().Advance(1801);
    Heart(harness, session);
    auto [code, renewed] = Relogin(harness, session.pid);
    ASSERT_EQ(code, 0);
    tokens.push_back(renewed);
    harness.Game("/report/ad", "null", session);
    harness.Game("/player/heart", "", Session{session.pid, "0123456789abcdef0123456789abcdef"});
    harness.Game("/player/logout", "{}", Session{session.pid, renewed});
    harness.Game("/player/unknown", "{}", Session{session.pid, renewed});
    // The padding alone is kMaxBody bytes, so the body is over the limit and gives the http=413
    // looked for at the end.
    harness.Game("/player/login",
                 R"({"country":"","pid":0,"platform":"","channel":""})" + std::string(Server::kMaxBody, ' '),
                 Session{session.pid, renewed});
    // A malformed body that quotes a token is refused without the quote reaching the journal.
    harness.Game("/player/reLogin", R"({"pid":")" + session.token);

    auto lines = harness.server().log().Lines();
    std::string log;
    for (const auto& line : lines) {
        log += line + "\n";
    }
    std::string journal = harness.server().journal().Text();
    for (const auto& token : tokens) {
        EXPECT_EQ(log.find(token), std::string::npos) << log;
        EXPECT_EQ(journal.find(token), std::string::npos) << journal;
        // The tag has to be present: it proves that requests with this token were logged, so the
        // missing token text above isn't just the result of an empty log.
        EXPECT_NE(log.find(RequestLog::TokenTag(token)), std::string::npos) << log;
    }
    // Ten requests are sent above, so this lower bound confirms that refused ones are logged as
    // well.
    EXPECT_GE(lines.size(), 9u);
    EXPECT_NE(log.find("http=413"), std::string::npos) << log;
}

} // namespace
} // namespace zereziv::server::test
