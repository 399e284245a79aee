/*
 * Checks the store of the board's twelve cells: its defaults, its writing through to PlayerPrefs,
 * its reading by a new manager and its range check. Resetting the manager stands in for a restart,
 * because the preferences outlive it.
 */
#include "merge/core/Qam_BallItemData.h"
#include "engine/core/Debug.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "merge/core/Qam_DataManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using zereziv::Qam_BallItemData;
using zereziv::Qam_DataManager;

class Qam_BallItemDataTest : public ::testing::Test {
protected:
    void SetUp() override { Qam_DataManager::SetInstance(nullptr); }
    void TearDown() override { Qam_DataManager::SetInstance(nullptr); }

    // Goes through Instance() on each call, so after a reset the next use gets the new store and
    // no stale reference.
    Qam_BallItemData& Board() { return Qam_DataManager::Instance()->BallDatas(); }

    engine::testing::TestWorld test;
};

TEST_F(Qam_BallItemDataTest, AFreshInstallHasTwelveEmptyCellsInTheirPlaces) {
    for (int cell = 0; cell < Qam_BallItemData::Slots; ++cell) {
        EXPECT_EQ(Board().Item(cell).pos, cell);
        EXPECT_EQ(Board().Item(cell).lv, -1);
    }
    // Reading the defaults must not write them.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Qam_BallLv0"));
}

TEST_F(Qam_BallItemDataTest, ASlotIsStoredAtOnceAndReadByTheNextStore) {
    Qam_BallItemData record;
    record.pos = 4;
    record.lv = 17;
    Board().SetItem(4, record);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Qam_BallPos4"), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Qam_BallLv4"), 17);
    EXPECT_EQ(Board().Item(4).lv, 17);

    record.lv = -1;
    Board().SetItem(4, record);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Qam_BallLv4"), -1);
    // Written past the store, so cell 9 can get its level only by the new store's loading.
    engine::PlayerPrefs::SetInt("Qam_BallLv9", 3);
    Qam_DataManager::SetInstance(nullptr);
    EXPECT_EQ(Board().Item(4).lv, -1);
    EXPECT_EQ(Board().Item(9).lv, 3);
}

TEST_F(Qam_BallItemDataTest, ACellOffTheBoardIsLoggedAndThrown) {
    // Valid cells are 0 to 11; -1 and 12 are the nearest misses on either side.
    for (const int cell : {-1, 12, 40}) {
        engine::Debug::ClearJournal();
        EXPECT_THROW(Board().Item(cell), std::out_of_range) << cell;
        ASSERT_EQ(engine::Debug::Journal().size(), 1u) << cell;
        EXPECT_EQ(engine::Debug::Journal()[0].text,
                  "Qam_BallItemData: the board has no cell " + std::to_string(cell));
    }
}

} // namespace
