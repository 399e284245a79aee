#include "tests/fuzz/FuzzRun.h"

#include "engine/core/Debug.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/text/BigInteger.h"
#include "merge/core/Qam_Const.h"
#include "merge/core/Qam_DataManager.h"
#include "merge/core/Qam_Extension.h"
#include "merge/core/Qam_PrefsData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zereziv::fuzz {
namespace {

// The merge game's coins as they are stored: a whole number in decimal, up to far beyond 64 bits.
std::vector<Golden> StoredCoinGoldens() {
    return {{"new game", "20000"},
            {"none", "0"},
            {"a trillion", "1000000000000"},
            {"near 10^150", "9" + std::string(150, '7')}};
}

class StoredNumberFuzzTest : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override {
        Qam_DataManager::SetInstance(nullptr);
        Qam_PrefsData::SetInstance(nullptr);
        engine::Debug::ClearJournal();
    }

    engine::testing::TestWorld test_;
};

// Each text is stored under the coins' key and read through the game data as a fresh visit reads it: a
// value when it reads as the stored number, a failure when it reads as the default with its warning. The
// value must write back as the same text and show on the counter.
TEST_P(StoredNumberFuzzTest, TheStoredCoinsReadAsTheirNumberOrAsTheDefault) {
    const std::vector<Golden> goldens = StoredCoinGoldens();
    RunShard(
        "stored big numbers", 17011, GetParam(), goldens,
        [](Mutator& mutator, const std::string& text) { return mutator.Hostile(text); },
        [&](std::size_t, const std::string& text) -> Ending {
            const std::size_t warnings = test_.WarningCount();
            engine::PlayerPrefs::SetString(Qam_Const::Qam_Coin, text);
            Qam_DataManager::SetInstance(nullptr);
            const engine::BigInteger coins = Qam_DataManager::Instance()->GameData().Coin();
            if (Qam_Extension::GetString(coins).empty()) {
                return {false, "an empty counter for " + coins.ToString()};
            }
            if (test_.WarningCount() != warnings) {
                if (coins != engine::BigInteger(20000)) {
                    return {false, "a refused text read as " + coins.ToString() + ", not the default"};
                }
                return {false, ""};
            }
            const auto again = engine::BigInteger::TryParse(coins.ToString());
            if (!again || *again != coins || engine::BigInteger::TryParse(text) != coins) {
                return {true, "the value " + coins.ToString() + " does not write back as its text"};
            }
            return {true, ""};
        });
}

INSTANTIATE_TEST_SUITE_P(Shards, StoredNumberFuzzTest, ::testing::Range(0, kShards));

} // namespace
} // namespace zereziv::fuzz
