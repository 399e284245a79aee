/*
 * Checks the record that device services keep of their calls, first in memory alone and then with
 * a data folder behind it. Each record names a sink, an operation and its arguments, and can be
 * read back in order or by sink. With a folder, the records also go to a file of JSON lines that
 * outlives the instance that wrote them.
 */
#include "device/Journal.h"

#include "DeviceTestSupport.h"
#include "engine/io/files/File.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using engine::device::Journal;
using engine::device::JournalEntry;

TEST(JournalTest, KeepsRecordsInOrderAndBySink) {
    Journal journal;
    journal.Record("ads", "Init", {"1a2b3c4d", "rewardedVideo"});
    journal.Record("store", "InitiatePurchase", {"sub"});
    journal.Record("ads", "ShowRewardedVideo", {"TurnTable"});

    ASSERT_EQ(journal.Entries().size(), 3u);
    EXPECT_EQ(journal.Entries()[1], (JournalEntry{"store", "InitiatePurchase", {"sub"}}));
    const auto ads = journal.EntriesOf("ads");
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_EQ(ads[0].operation, "Init");
    EXPECT_EQ(ads[1].operation, "ShowRewardedVideo");
    // Counting matches the sink and the operation together, so the "Init" of ads does not count
    // for store.
    EXPECT_EQ(journal.Count("ads", "Init"), 1u);
    EXPECT_EQ(journal.Count("store", "Init"), 0u);
    EXPECT_TRUE(journal.FilePath().empty());
}

TEST(JournalTest, AppendsJsonLinesToTheDataFolderAcrossInstances) {
    devicetest::TempDataFolder data;
    {
        // The inner scope destroys the first journal before the second opens on the same folder,
        // so its line survives only if the second appends.
        Journal first(data.folders());
        first.Record("browser", "OpenURL", {"https://example.org/?q=\"x\""});
    }
    Journal second(data.folders());
    second.Record("share", "Missing", {"/pictures/a.png"});
    // These two bytes are not valid UTF-8, which the JSON library refuses to write by default. The
    // record must still become a line that parses; its argument text is left unchecked.
    second.Record("store", "Bad", {std::string("\xff\xfe", 2)});

    const auto text = engine::File::ReadAllText(second.FilePath());
    ASSERT_TRUE(text);
    std::istringstream lines(*text);
    std::vector<nlohmann::json> records;
    for (std::string line; std::getline(lines, line);) {
        records.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]["sink"], "browser");
    EXPECT_EQ(records[0]["operation"], "OpenURL");
    EXPECT_EQ(records[0]["arguments"][0], "https://example.org/?q=\"x\"");
    EXPECT_EQ(records[1]["arguments"][0], "/pictures/a.png");
    EXPECT_EQ(records[2]["operation"], "Bad");
    // Only this instance's records are in memory.
    EXPECT_EQ(second.Entries().size(), 2u);
}

} // namespace
