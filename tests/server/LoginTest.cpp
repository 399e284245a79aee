/*
 * Checks when a login creates an account and when it opens an existing one, and what the reply
 * then carries. The table-driven test first makes an account for "China" and then logs in with the
 * pid of its row, so both outcomes are compared against a known player. The other tests cover the
 * spread of new pids, the journal entry for another platform and a login one day later, for which
 * the harness clock is moved by hand.
 */
#include "ServerHarness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <limits>
#include <set>

namespace zereziv::server::test {
namespace {

// countryJson goes into the request as raw JSON, so a string needs its own quotes while null is
// passed bare. The doubled braces are how fmt writes a literal brace.
nlohmann::json LoginData(ServerHarness& harness, std::int32_t pid, const std::string& countryJson) {
    auto reply = harness.Game("/player/login", fmt::format(R"({{"country":{},"pid":{},"platform":"android",)"
                                                           R"("channel":"Foreign_Google_Android"}})",
                                                           countryJson, pid));
    auto tree = nlohmann::json::parse(reply.body);
    EXPECT_EQ(tree["code"], 0) << reply.body;
    return tree["data"];
}

struct LoginCase {
    const char* name;
    // The pid sent; kExisting sends the pid of an account made first (country "China").
    std::int64_t askedPid;
    std::string countryJson;
    bool expectNew;
    std::string expectedCountry;
};

// The real pid is known only once the test has made the account, so the table holds this marker,
// which differs from the pids in the other rows.
constexpr std::int64_t kExisting = -1000;

class LoginAccounts : public ::testing::TestWithParam<LoginCase> {};

TEST_P(LoginAccounts, MakeANewAccountOrOpenTheOneAsked) {
    ServerHarness harness;
    const auto& c = GetParam();
    auto existing = harness.Login(0, "China");
    std::int32_t asked = c.askedPid == kExisting ? existing.pid : static_cast<std::int32_t>(c.askedPid);
    auto data = LoginData(harness, asked, c.countryJson);
    std::int32_t pid = data["pid"];
    if (c.expectNew) {
        EXPECT_NE(pid, existing.pid);
        EXPECT_NE(pid, asked);
        EXPECT_GE(pid, 100000000);
        // The guest name uses the last four digits, padded with zeros: pid 123450042 gives
        // Guest0042.
        EXPECT_EQ(data["name"], fmt::format("Guest{:04d}", pid % 10000));
    } else {
        EXPECT_EQ(pid, existing.pid);
    }
    EXPECT_EQ(data["country"], c.expectedCountry);
    EXPECT_NE(data["token"], existing.token);
    // An existing account has two logins in the journal, the one that created it and this one; a
    // new account has one.
    EXPECT_EQ(harness.server().journal().Count("login", pid), c.expectNew ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginAccounts,
    ::testing::Values(LoginCase{"pid_zero", 0, R"("France")", true, "France"},
                      LoginCase{"negative_pid", -5, R"("France")", true, "France"},
                      LoginCase{"lowest_int", std::numeric_limits<std::int32_t>::min(), R"("France")", true,
                                "France"},
                      // Asking for a pid that does not exist never makes it: squatting is impossible.
                      LoginCase{"unknown_pid", 123456789, R"("France")", true, "France"},
                      LoginCase{"unknown_country", 0, R"("Atlantis")", true, "Unknown"},
                      LoginCase{"null_country", 0, "null", true, "Unknown"},
                      LoginCase{"country_case_matters", 0, R"("france")", true, "Unknown"},
                      // A later login keeps the stored country whatever the device says.
                      LoginCase{"existing_pid", kExisting, R"("France")", false, "China"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(LoginTest, NewPidsAreRandomAndNeverRepeat) {
    ServerHarness harness;
    std::set<std::int32_t> pids;
    std::int32_t previous = 0;
    int sequential = 0;
    for (int i = 0; i < 40; ++i) {
        auto session = harness.Login();
        EXPECT_TRUE(pids.insert(session.pid).second);
        sequential += session.pid == previous + 1 ? 1 : 0;
        previous = session.pid;
    }
    // Random pids may happen to follow each other once, so one such pair is tolerated; a counter
    // would give 39 in 40 logins.
    EXPECT_LT(sequential, 2);
}

TEST(LoginTest, AnotherPlatformIsJournalledNotRefused) {
    ServerHarness harness;
    auto reply = harness.Game("/player/login", R"({"country":"","pid":0,"platform":"ios","channel":"x"})");
    EXPECT_EQ(ServerHarness::CodeOf(reply), 0);
    EXPECT_EQ(harness.server().journal().Count("login_platform"), 1u);
}

TEST(LoginTest, ADayLaterTheSameAccountOpensWithTheNextDaysSignIn) {
    ServerHarness harness;
    auto session = harness.Login();
    harness.clock().Advance(86400);
    auto data = LoginData(harness, session.pid, R"("")");
    EXPECT_EQ(data["pid"], session.pid);
    EXPECT_EQ(data["sign"], 10);
    EXPECT_EQ(data["firstSign"], 10);
    // 50400 s is 14 h, the time from 10:00 to midnight. The clock has moved by exactly one day, so
    // the time of day is unchanged.
    EXPECT_EQ(data["signTime"], 50400);
    EXPECT_EQ(data["lookCount"], 20);
}

} // namespace
} // namespace zereziv::server::test
