/*
 * Pins the server's small building blocks by fixed examples: hashing, random tokens, seeded draws,
 * day arithmetic, sign-in states, header parsing and the loopback check. The tests call these
 * helpers directly, with no server running and with times passed in as plain numbers, so the day
 * and sign-in results do not depend on the real clock. Most are tables of cases whose rows sit on
 * either side of a boundary.
 */
#include "server/GameCalendar.h"
#include "server/LoopbackHost.h"
#include "server/Rng.h"
#include "server/SecureRandom.h"
#include "server/Sessions.h"
#include "server/Sha256.h"
#include "server/SignCycle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zereziv::server::test {
namespace {

TEST(Sha256Test, MatchesTheStandardsVectors) {
    struct Case {
        std::string input;
        const char* digest;
    };
    // The lengths exercise the padding. The empty input is padding alone; the 56-byte one leaves
    // no room for the end mark and the 8-byte length in its 64-byte block, so a second block is
    // needed; a million bytes fill exactly 15625 blocks, so the padding gets a block of its own.
    for (const auto& c : {Case{"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
                          Case{"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
                          Case{"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                               "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
                          Case{std::string(1000000, 'a'),
                               "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}}) {
        EXPECT_EQ(Sha256::Hex(Sha256::Of(c.input)), c.digest) << c.input.size();
    }
    EXPECT_TRUE(Sha256::Equal(Sha256::Of("x"), Sha256::Of("x")));
    EXPECT_FALSE(Sha256::Equal(Sha256::Of("x"), Sha256::Of("y")));
}

TEST(SecureRandomTest, TokensAre32HexDigitsAndDistinct) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        auto token = SecureRandom::Token();
        EXPECT_TRUE(Sessions::IsTokenText(token)) << token;
        EXPECT_TRUE(seen.insert(token).second);
    }
    // Both bounds are inclusive: 5 and 9 themselves are accepted.
    for (int i = 0; i < 200; ++i) {
        auto value = SecureRandom::Between(5, 9);
        EXPECT_GE(value, 5);
        EXPECT_LE(value, 9);
    }
}

TEST(RngTest, TheSameSeedGivesTheSameDraws) {
    Rng a(42);
    Rng b(42);
    Rng c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        auto drawn = a.Between(-3, 3);
        EXPECT_EQ(drawn, b.Between(-3, 3));
        EXPECT_GE(drawn, -3);
        EXPECT_LE(drawn, 3);
        // With seven possible values two seeds often agree on a single draw, so one difference
        // within the 100 draws is enough. Once it is found, the short circuit stops drawing from
        // c.
        differs = differs || c.Between(-3, 3) != drawn;
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.Seed(), 42u);
}

TEST(GameCalendarTest, DaysBeginAtMidnightMovedByTheOffset) {
    struct Case {
        std::int64_t offset;
        std::int64_t now;
        std::int64_t day;
        std::int32_t toNextDay;
    };
    // The day is (now + offset) / 86400 rounded down: offset 3600 at 82799 gives 86399, still day
    // 0 with 1 second left. The rows with a negative sum need real rounding down, since C++
    // division would turn -1 / 86400 into 0 instead of -1.
    for (auto c : {Case{0, 0, 0, 86400}, Case{0, 86399, 0, 1}, Case{0, 86400, 1, 86400},
                   Case{3600, 86399 - 3600, 0, 1}, Case{3600, 86400 - 3600, 1, 86400},
                   Case{-3600, 3599, -1, 1}, Case{0, -1, -1, 1}}) {
        GameCalendar calendar(c.offset);
        EXPECT_EQ(calendar.Day(c.now), c.day) << c.offset << " " << c.now;
        EXPECT_EQ(calendar.SecondsToNextDay(c.now), c.toNextDay) << c.offset << " " << c.now;
    }
}

TEST(SignCycleTest, StatesAreDayTimesTenPlusSigned) {
    struct Daily {
        std::int64_t signDay, signLast, today;
        std::int32_t state;
    };
    // An unsigned state already names the day to be signed next: day 1 signed yesterday gives 20.
    // A gap does not reset the count (last signed on 50, still 20), and after day 7 the cycle
    // returns to 10.
    for (auto c : {Daily{0, -1, 100, 10}, Daily{1, 100, 100, 11}, Daily{1, 99, 100, 20},
                   Daily{1, 50, 100, 20}, Daily{7, 99, 100, 10}, Daily{7, 100, 100, 71}}) {
        EXPECT_EQ(SignCycle::DailyState(c.signDay, c.signLast, c.today), c.state)
            << c.signDay << " " << c.signLast;
    }
    struct FirstWeek {
        std::int64_t firstDay, firstLast, today;
        std::int32_t state;
    };
    // Unlike the daily cycle this one ends: the day after day 7 gives 0 rather than 10.
    for (auto c : {FirstWeek{0, -1, 100, 10}, FirstWeek{1, 100, 100, 11}, FirstWeek{3, 99, 100, 40},
                   FirstWeek{7, 100, 100, 71}, FirstWeek{7, 99, 100, 0}}) {
        EXPECT_EQ(SignCycle::FirstWeekState(c.firstDay, c.firstLast, c.today), c.state) << c.firstDay;
    }
}

TEST(HeaderTextTest, PidsAndTokensAsTheClientWritesThem) {
    struct Pid {
        const char* text;
        std::optional<std::int32_t> value;
    };
    for (auto c :
         {Pid{"123456789", 123456789}, Pid{"2147483647", 2147483647}, Pid{"2147483648", std::nullopt},
          Pid{"0", std::nullopt}, Pid{"0123", std::nullopt}, Pid{"-5", std::nullopt}, Pid{"", std::nullopt},
          Pid{" 12", std::nullopt}, Pid{"99999999999", std::nullopt}}) {
        EXPECT_EQ(Sessions::ParsePid(c.text), c.value) << c.text;
    }
    EXPECT_TRUE(Sessions::IsTokenText("0123456789abcdef0123456789abcdef"));
    EXPECT_FALSE(Sessions::IsTokenText("0123456789ABCDEF0123456789abcdef"));
    EXPECT_FALSE(Sessions::IsTokenText("0123456789abcdef0123456789abcde"));
    EXPECT_FALSE(Sessions::IsTokenText("0123456789abcdef0123456789abcdefa"));
}

TEST(LoopbackHostTest, OnlyLoopbackAddresses) {
    for (const char* host : {"127.0.0.1", "127.1.2.3", "::1"}) {
        EXPECT_TRUE(LoopbackHost::Is(host)) << host;
    }
    // The neighbours of the accepted forms: a host name, the wildcard addresses, the first address
    // past 127.x.x.x and a trailing blank.
    for (const char* host : {"0.0.0.0", "192.168.1.2", "localhost", "::", "128.0.0.1", "", "127.0.0.1 "}) {
        EXPECT_FALSE(LoopbackHost::Is(host)) << host;
    }
}

} // namespace
} // namespace zereziv::server::test
