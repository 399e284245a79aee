/*
 * Stores mutated texts under three time keys of the merge game and checks that each one reads as
 * the time it names, or raises a warning and counts as the default. Every test follows the same
 * path: put the text in PlayerPrefs, read it through the game's own call, then use the change in
 * the warning count to decide which of the two outcomes must hold. The date and visit tests also
 * drop the data manager before each read. The world, its clock and the prefs are shared by all
 * inputs of a shard.
 */
#include "tests/fuzz/FuzzRun.h"

#include "engine/core/Debug.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/text/DateText.h"
#include "engine/text/PackedStamp.h"
#include "merge/core/Qam_Const.h"
#include "merge/core/Qam_DataManager.h"
#include "merge/core/Qam_FrontCanvas.h"
#include "merge/core/Qam_PrefsData.h"
#include "merge/core/Qam_TimeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zereziv::fuzz {
namespace {

class StoredTimeFuzzTest : public ::testing::TestWithParam<int> {
protected:
    // The two instances are static and outlive the fixture, so they are emptied here to keep one
    // test's data out of the next. TearDown runs before the members are destroyed, so test_ still
    // exists at this point.
    void TearDown() override {
        Qam_DataManager::SetInstance(nullptr);
        Qam_PrefsData::SetInstance(nullptr);
        engine::Debug::ClearJournal();
    }

    // Gives the stamp of a moment the given span before the world's present time, in the world's
    // own zone. With the clock at 12:00:00, a span of 61 seconds gives the stamp of 11:58:59.
    std::string StampOf(engine::TimeSpan before) {
        const engine::ManualWallClock& clock = test_.wallClock();
        return engine::PackedStampText(clock.Now() - before, clock.TimeZone());
    }

    engine::testing::TestWorld test_;
};

// The exit stamp as the merge scene stores it, read back as the time away: a value when it reads, a
// failure when it is refused with its warning and counts no time away.
TEST_P(StoredTimeFuzzTest, TheExitStampReadsAsTimeAwayOrAsNone) {
    const std::vector<Golden> goldens = {{"a minute ago", StampOf(engine::TimeSpan::FromSeconds(61))},
                                         {"three days ago", StampOf(engine::TimeSpan::FromDays(3))},
                                         {"just now", StampOf(engine::TimeSpan())}};
    const engine::TimeZoneInfo& zone = test_.wallClock().TimeZone();
    RunShard(
        "stored exit stamps", 17021, GetParam(), goldens,
        [](Mutator& mutator, const std::string& text) { return mutator.Hostile(text); },
        [&](std::size_t, const std::string& text) -> Ending {
            const std::size_t warnings = test_.WarningCount();
            engine::PlayerPrefs::SetString(Qam_Const::Qam_LastTime, text);
            const int away = Qam_TimeManager::Instance()->GetOfflineTimeToInt(TimeType::Second);
            if (test_.WarningCount() != warnings) {
                // A warning means the stamp was refused, and then the answer must be exactly 0
                // seconds; even a small leftover count fails.
                if (away != 0) {
                    return {false, "a refused stamp counts " + std::to_string(away) + " s away"};
                }
                return {false, ""};
            }
            const auto read = engine::TryReadPackedStamp(text, zone);
            // Reads the text, writes that instant as a stamp and reads it once more. Instants are
            // compared, not texts, so another spelling of the same stamp still passes.
            if (!read || engine::TryReadPackedStamp(engine::PackedStampText(*read, zone), zone) != read) {
                return {true, "a stamp read without a warning does not write back as the same instant"};
            }
            return {true, ""};
        });
}

// The wheel's resume date as it is stored: a date when it reads, the default date with its warning when
// it does not.
TEST_P(StoredTimeFuzzTest, TheStoredDateReadsAsItselfOrAsTheDefault) {
    const std::vector<Golden> goldens = {{"default", "2020/02/20 8:00:00"},
                                         {"an evening", "2026/12/31 23:59:59"},
                                         {"now", engine::DateTimeToText(test_.wallClock().Now())}};
    // The expected default is parsed from the same text as the first golden. The assertion below
    // has to come before the shard, because the lambda dereferences this value without checking
    // it.
    const auto fallback = engine::TryParseDateTime("2020/02/20 8:00:00");
    ASSERT_TRUE(fallback);
    RunShard(
        "stored dates", 17031, GetParam(), goldens,
        [](Mutator& mutator, const std::string& text) { return mutator.Hostile(text); },
        [&](std::size_t, const std::string& text) -> Ending {
            const std::size_t warnings = test_.WarningCount();
            engine::PlayerPrefs::SetString(Qam_Const::Qam_TurnTime, text);
            // With the instance gone, the next Instance() call starts from the text just stored;
            // otherwise the date of an earlier input could still be the one answered.
            Qam_DataManager::SetInstance(nullptr);
            const engine::DateTime date = Qam_DataManager::Instance()->GameData().TurnResumeTime();
            if (test_.WarningCount() != warnings) {
                if (date != *fallback) {
                    return {false, "a refused date read as " + engine::DateTimeToText(date) + ", not the default"};
                }
                return {false, ""};
            }
            // An accepted date is written out and parsed again, and must come back equal. The
            // input text is not compared, as it need not be in the form DateTimeToText writes.
            if (engine::TryParseDateTime(engine::DateTimeToText(date)) != date) {
                return {true, "the date " + engine::DateTimeToText(date) + " does not write back as itself"};
            }
            return {true, ""};
        });
}

// The time of the last visit as it is stored: another day or not when it reads, as the default time when
// it does not, with its warning.
TEST_P(StoredTimeFuzzTest, TheLastVisitReadsAsItselfOrAsTheDefault) {
    const std::vector<Golden> goldens = {{"default", "01/01/2020 00:00:00"},
                                         {"an evening", "12/31/2025 23:59:59"},
                                         {"now", engine::DateTimeToText(test_.wallClock().Now())}};
    const auto fallback = engine::TryParseDateTime("01/01/2020 00:00:00");
    ASSERT_TRUE(fallback);
    // Taken once for the whole shard. The call without arguments must judge by the same day for
    // the answers to match, and nothing in this test moves the clock.
    const engine::DateTime now = test_.wallClock().Now();
    RunShard(
        "stored visit times", 17041, GetParam(), goldens,
        [](Mutator& mutator, const std::string& text) { return mutator.Hostile(text); },
        [&](std::size_t, const std::string& text) -> Ending {
            const std::size_t warnings = test_.WarningCount();
            engine::PlayerPrefs::SetString(Qam_Const::Qam_LoginTime, text);
            Qam_DataManager::SetInstance(nullptr);
            const bool newDay = Qam_FrontCanvas::GetIsNewDay();
            if (test_.WarningCount() != warnings) {
                // Only a yes or no comes back, so the default is checked through its answer: a
                // refused text must give the same result as 01/01/2020 00:00:00 handed in
                // directly.
                if (newDay != Qam_FrontCanvas::GetIsNewDay(*fallback, now)) {
                    return {false, "a refused visit time does not read as the default"};
                }
                return {false, ""};
            }
            const auto read = engine::TryParseDateTime(text);
            // For an accepted text the parser must read it too, and the day it names must give the
            // same answer when passed in directly.
            if (!read || newDay != Qam_FrontCanvas::GetIsNewDay(*read, now)) {
                return {true, "a visit time read without a warning is not the day it names"};
            }
            return {true, ""};
        });
}

INSTANTIATE_TEST_SUITE_P(Shards, StoredTimeFuzzTest, ::testing::Range(0, kShards));

} // namespace
} // namespace zereziv::fuzz
