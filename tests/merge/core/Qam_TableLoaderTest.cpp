/*
 * Loads the merge tables through Qam_TableLoader into a new Qam_DataManager and checks the result.
 * The first three tests use the packaged resource folder and look for whole tables, texts in every
 * language and sprite names that are clear without their folder. The last one writes its own small
 * tables into a temporary folder, to fix what happens to faulty rows. LoadTables drives the
 * loading coroutine frame by frame, so a TestWorld with the right resource root has to exist
 * before it is called.
 */
#include "merge/core/Qam_TableLoader.h"
#include "core/TableReader.h"
#include "engine/core/Debug.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "merge/core/GuideForm.h"
#include "merge/core/Qam_DataManager.h"
#include "zereziv/records/Language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using zereziv::Qam_DataManager;
using zereziv::Qam_TableLoader;
using zereziv::TableReader;

// Hosts the loading routine, as the game manager does.
class LoadHost final : public engine::MonoBehaviour {};

// Loads the merge tables from a resource folder into a fresh store and waits for the end.
void LoadTables(engine::testing::TestWorld& test) {
    // A new store, so that no rows from an earlier test mix with those loaded now.
    Qam_DataManager::SetInstance(nullptr);
    auto& host = engine::GameObject::Create("GameManager").AddComponent<LoadHost>();
    const auto routine = host.StartCoroutine(Qam_TableLoader::InitTable());
    // Loading runs as a coroutine and moves on only when the world steps. The limit of 60 frames
    // turns a routine that never ends into a failure instead of a hang.
    for (int frame = 0; frame < 60 && routine.IsRunning(); ++frame) {
        test.Step();
    }
    // A failed ASSERT leaves only this function, so the calling test still goes on to its own
    // checks.
    ASSERT_FALSE(routine.IsRunning());
}

// Points the world at the resource folder that the build passes in, so the tests see the game's
// real tables.
engine::testing::TestWorldOptions Packaged() {
    engine::testing::TestWorldOptions options;
    options.resourceRoot = ZZ_RESOURCES_DIR;
    return options;
}

// The journal's lines, to show with a failure.
std::string LogLines() {
    std::string lines;
    for (const auto& entry : engine::Debug::Journal()) {
        lines += entry.text + "\n";
    }
    return lines;
}

// Gives the path of any table text by its name. The guide table is found through it as well, not
// just the languages.
std::string Languages(const std::string& name) {
    return std::string(ZZ_RESOURCES_DIR) + "/Table/" + name + ".txt";
}

// Reads the bytes unchanged, without turning line ends. A file that cannot be opened gives an
// empty string, so callers need a check of their own, such as the number of guide steps.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Qam_TableLoaderTest, ThePackagedTablesLoadWholeWithoutALine) {
    engine::testing::TestWorld test(Packaged());
    // A stored choice goes before the device's language, so the language table that gets loaded
    // does not depend on the world's options.
    engine::PlayerPrefs::SetString("Qam_Language", "language_English");
    LoadTables(test);
    EXPECT_EQ(test.ErrorCount(), 0u) << LogLines();
    EXPECT_EQ(test.WarningCount(), 0u) << LogLines();
    const auto data = Qam_DataManager::Instance();
    // Together with the size check below, this proves that the keys are exactly 1 to 50, without a
    // gap or an extra level. That is also the range in which the highest ball level is kept.
    for (int level = 1; level <= 50; ++level) {
        EXPECT_TRUE(data->BallTable.contains(level)) << level;
    }
    EXPECT_EQ(data->BallTable.size(), 50u);
    EXPECT_GE(data->LvTable.size(), 100u);
    // The table is ordered by level, so the last entry is the highest level. Its 12 is the upper
    // limit to which the loader holds this column.
    EXPECT_EQ(data->LvTable.rbegin()->second.CheckNum, 12);
    // A mark for every power of 1000 up to 10^180, beyond what the coins reach.
    for (int k = 1; k <= 60; ++k) {
        EXPECT_TRUE(data->WeightTable().contains(k)) << k;
    }
    EXPECT_EQ(data->SigninDict.size(), 7u);
    EXPECT_FALSE(data->LanguageDict.empty());
    EXPECT_FALSE(data->PrivilegeList.empty());
    EXPECT_FALSE(data->TurnDict.empty());
    EXPECT_FALSE(data->TimePropTable.empty());
    EXPECT_FALSE(data->AchieveTable.empty());
    Qam_DataManager::SetInstance(nullptr);
}

// First gathers all text ids that the rows use, then reads each language file and looks for them
// there. Ids that a language has but nothing names are allowed.
TEST(Qam_TableLoaderTest, EveryTextIdThatTheRowsOrTheCodeNameIsInEveryLanguage) {
    engine::testing::TestWorld test(Packaged());
    LoadTables(test);
    const auto data = Qam_DataManager::Instance();
    // The code's own: the tip of the highest ball.
    std::set<int> named = {6013};
    // The set drops repeats, so several rows may share one text without harm.
    for (const auto& [level, ball] : data->BallTable) {
        named.insert({ball.name, ball.description});
    }
    for (const auto& privilege : data->PrivilegeList) {
        named.insert({privilege.name, privilege.doc});
    }
    for (const auto& [id, sector] : data->TurnDict) {
        named.insert(sector.text);
    }
    for (const auto& [id, prop] : data->TimePropTable) {
        named.insert({prop.text1, prop.text2});
    }
    for (const auto& task : data->AchieveTable) {
        named.insert({task.name, task.doc});
    }
    // The loaded store is not used for the guide's steps, so the table is read here directly, with
    // the same row format as the languages.
    const TableReader guide(test.world().resources(), "Table/Wox_guide", TableReader::Format::Lines);
    const auto steps = guide.Read<zereziv::Qam_Cat::GuideForm>(ReadFile(Languages("Wox_guide")));
    // Stops here if the guide did not read in full. With no steps, the loop below would add
    // nothing and the test would pass without having checked them.
    ASSERT_EQ(steps.size(), 4u);
    for (const auto& step : steps) {
        named.insert(step.value.desc);
    }
    for (const char* language : {"language_Chinese", "language_ChineseTraditional", "language_English"}) {
        const TableReader texts(test.world().resources(), std::string("Table/") + language,
                                TableReader::Format::Lines);
        std::set<int> present;
        for (const auto& row : texts.Read<zereziv::Language>(ReadFile(Languages(language)))) {
            // insert tells in second whether the id was new, so a repeated id fails here, with its
            // language and number.
            EXPECT_TRUE(present.insert(row.value.Number).second)
                << language << " repeats " << row.value.Number;
            EXPECT_FALSE(row.value.text.empty()) << language << " " << row.value.Number;
        }
        // Needs the complete set of this language, so it runs only after all its rows have been
        // read.
        for (const int id : named) {
            EXPECT_TRUE(present.contains(id)) << language << " lacks " << id;
        }
    }
    EXPECT_EQ(test.ErrorCount(), 0u);
    Qam_DataManager::SetInstance(nullptr);
}

// Sprites are compared by bare name, without a folder. So a name may be given only once by the
// tables and may belong to only one file under UI, or it would be unclear which picture is meant.
TEST(Qam_TableLoaderTest, NoSpriteNameThatTheTablesGiveOccursTwiceUnderUi) {
    engine::testing::TestWorld test(Packaged());
    LoadTables(test);
    const auto data = Qam_DataManager::Instance();
    // Counts how often each name is given. Balls, wheel sectors and timed props count every use,
    // so a ball whose plan equals its textureId would already fail.
    std::map<std::string, int> names;
    for (const auto& [level, ball] : data->BallTable) {
        ++names[std::to_string(ball.plan)];
        ++names[std::to_string(ball.textureId)];
    }
    for (const auto& [id, sector] : data->TurnDict) {
        ++names[std::to_string(sector.image)];
    }
    for (const auto& [id, prop] : data->TimePropTable) {
        ++names[prop.iconname];
    }
    // Tasks may share a picture, so their images go through a set first and each counts once. A
    // clash with a name from another table is still found.
    std::set<std::string> taskImages;
    for (const auto& task : data->AchieveTable) {
        taskImages.insert(task.image);
    }
    for (const auto& image : taskImages) {
        ++names[image];
    }
    // The files under "UI" (the hub's "UI/Source/skin/N" among them), in the resources and the stand-in art.
    std::vector<std::filesystem::path> roots = {std::filesystem::path(ZZ_RESOURCES_DIR) / "UI"};
#ifdef ZZ_ART_OVERLAY_DIR
    // The overlay folder is present only in builds that define it, and it is searched together
    // with the packaged resources.
    roots.emplace_back(std::filesystem::path(ZZ_ART_OVERLAY_DIR) / "UI");
#endif
    // Maps a bare file name to the relative paths where it occurs, without extension. The same
    // path in both roots gives one entry, so an overlay that replaces a picture is no clash, while
    // A/3.png and B/3.png give two.
    std::map<std::string, std::set<std::string>> files;
    for (const auto& root : roots) {
        // A root that does not exist is skipped, because the directory iterator would throw on it.
        if (!std::filesystem::exists(root)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.is_regular_file()) {
                files[entry.path().stem().string()].insert(
                    std::filesystem::relative(entry.path(), root).replace_extension().string());
            }
        }
    }
    for (const auto& [name, uses] : names) {
        EXPECT_EQ(uses, 1) << name << " names two sprites of the tables";
        const auto found = files.find(name);
        // A name without a file passes, since this test looks for doubles and not for missing
        // pictures.
        EXPECT_TRUE(found == files.end() || found->second.size() == 1) << name << " occurs twice under UI";
    }
    Qam_DataManager::SetInstance(nullptr);
}

// Gives each test an empty resource folder to fill with Write. The tables have to be written
// before loading starts, and whatever is not written counts as a missing table.
class BrokenTables : public ::testing::Test {
protected:
    void Write(const std::string& table, const std::string& text) {
        std::filesystem::create_directories(folder.path() / "Table");
        // Binary mode keeps the line feeds exactly as given, which matters because the last one
        // decides whether a row counts. The unnamed stream closes at the end of the statement, so
        // the file is complete when Write returns.
        std::ofstream(folder.path() / "Table" / (table + ".txt"), std::ios::binary) << text;
    }
    engine::testing::TestWorldOptions Options() {
        engine::testing::TestWorldOptions options;
        options.resourceRoot = folder.path();
        return options;
    }

    // Belongs to the fixture, so it outlives the TestWorld that a test creates on its own stack
    // and reads from it.
    engine::testing::TempFolder folder;
};

TEST_F(BrokenTables, FaultyRowsAreReportedAndLeftOutAndUnusableValuesHeld) {
    // The first line names the columns. Level 1 is sound, level 2 breaks one limit for each value,
    // and level 3 goes below zero in both. Then come a repeated level 1, a text where a number
    // belongs, and a line that is no row at all.
    Write("Wox_level", "level,Exp,CheckNum\n"
                       "{\"level\":1,\"Exp\":10,\"CheckNum\":4}\n"
                       "{\"level\":2,\"Exp\":0,\"CheckNum\":13}\n"
                       "{\"level\":3,\"Exp\":-4,\"CheckNum\":-1}\n"
                       "{\"level\":1,\"Exp\":99,\"CheckNum\":9}\n"
                       "{\"level\":4,\"Exp\":\"many\"}\n"
                       "not a row\n");
    // The first two times lie below the smallest allowed 0.001 and are raised to it, while 2.5
    // stays as it is.
    Write("Wox_ballBase", "ballLv,returnsTime\n"
                          "{\"ballLv\":1,\"returnsTime\":0}\n"
                          "{\"ballLv\":2,\"returnsTime\":0.0005}\n"
                          "{\"ballLv\":3,\"returnsTime\":2.5}\n");
    // No final line feed: the last line is never a row.
    Write("Wox_signIn",
          "day,diamondReward\n{\"day\":1,\"diamondReward\":10}\n{\"day\":2,\"diamondReward\":15}");
    engine::testing::TestWorld test(Options());
    engine::PlayerPrefs::SetString("Qam_Language", "language_English");
    LoadTables(test);

    const auto data = Qam_DataManager::Instance();
    // Checked before the rows are looked up, because the [] operator on a map would add a missing
    // level and hide the loss.
    ASSERT_EQ(data->LvTable.size(), 3u);
    // The first row with a key wins: the later level 1 with 99 must not replace the 10.
    EXPECT_EQ(data->LvTable[1].Exp, 10);
    EXPECT_EQ(data->LvTable[2].Exp, 1);
    // CheckNum is held between 0 and 12, so 13 becomes 12 here and the -1 of level 3 becomes 0.
    // Exp is at least 1.
    EXPECT_EQ(data->LvTable[2].CheckNum, 12);
    EXPECT_EQ(data->LvTable[3].Exp, 1);
    EXPECT_EQ(data->LvTable[3].CheckNum, 0);
    ASSERT_EQ(data->BallTable.size(), 3u);
    EXPECT_FLOAT_EQ(data->BallTable[1].returnsTime, 0.001f);
    EXPECT_FLOAT_EQ(data->BallTable[2].returnsTime, 0.001f);
    EXPECT_FLOAT_EQ(data->BallTable[3].returnsTime, 2.5f);
    // Day 2 is dropped for want of a final line feed.
    EXPECT_EQ(data->SigninDict.size(), 1u);
    // Four held values; a repeated key, two rows that do not read and the six missing tables.
    EXPECT_EQ(test.WarningCount(), 6u);
    EXPECT_EQ(test.ErrorCount(), 3u + 6u);
    Qam_DataManager::SetInstance(nullptr);
}

} // namespace
