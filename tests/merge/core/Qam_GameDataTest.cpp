#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "merge/core/Qam_DataManager.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using zereziv::Qam_DataManager;
using zereziv::Qam_GameData;

TEST(Qam_GameDataTest, TheHighestBallLevelIsReadOnceAndKeptBetweenOneAndFifty) {
    const struct {
        const char* name;
        std::optional<int> stored;
        int level;
    } cases[] = {
        {"never played", std::nullopt, 1}, {"level 7", 7, 7},       {"the top level", 50, 50},
        {"above the top", 51, 50},         {"far above", 999, 50},  {"zero", 0, 1},
        {"negative", -5, 1},
    };
    for (const auto& c : cases) {
        engine::testing::TestWorld test;
        Qam_DataManager::SetInstance(nullptr);
        if (c.stored) {
            engine::PlayerPrefs::SetInt(Qam_GameData::CubeMaxLvKey, *c.stored);
        }
        auto& data = Qam_DataManager::Instance()->GameData();
        EXPECT_EQ(data.CubeMaxLv(), c.level) << c.name;

        // Later reads keep the first answer; a fresh store reads the preference again.
        engine::PlayerPrefs::SetInt(Qam_GameData::CubeMaxLvKey, 20);
        EXPECT_EQ(data.CubeMaxLv(), c.level) << c.name;
        Qam_DataManager::SetInstance(nullptr);
        EXPECT_EQ(Qam_DataManager::Instance()->GameData().CubeMaxLv(), 20) << c.name;
        Qam_DataManager::SetInstance(nullptr);
    }
}

} // namespace
