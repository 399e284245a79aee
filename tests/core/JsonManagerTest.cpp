/*
 * Runs the table loader on a private copy of the fixture tables and checks load order, frame
 * timing, the filled store, reported errors and the room save files. A test calls Start to build
 * the world, AddManager to create the loader and RunLoad to step frames until DataLoaded; RunLoad
 * pairs log lines with frame numbers, and FrameOf and LoadedTables search those pairs. The data
 * store, the event centre and the instance pointers are shared state, so the fixture drops
 * managers at both ends, and tests that load repeatedly also reset the store and the recorded
 * frames between cases.
 */
#include "core/JsonManager.h"
#include "core/AssetsManager.h"
#include "core/CallBack.h"
#include "core/CallBackToken.h"
#include "core/DataManager.h"
#include "core/EventCenter.h"
#include "core/PlayerManager.h"
#include "engine/core/Debug.h"
#include "engine/io/files/File.h"
#include "engine/io/json/Json.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "tests/support/GameSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Debug;
using engine::LogLevel;
using zereziv::AssetsManager;
using zereziv::BigEquipTypeID;
using zereziv::CallBack;
using zereziv::CallBackToken;
using zereziv::DataManager;
using zereziv::EventCenter;
using zereziv::EventType;
using zereziv::JsonManager;
using zereziv::RoomJsonObject;

// The folder macro comes from the build. The tests only read from here; changes are made to the
// copy in resources.
const std::filesystem::path kFixtures = std::filesystem::path(ZZ_TEST_DATA_DIR) / "tables";

// Binary mode keeps line ends as given on each platform. The stream closes on return, so a load
// that follows sees the whole text.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

// A file that cannot be read yields a marker text, so a comparison fails with a readable message
// instead of an exception.
std::string ReadFile(const std::filesystem::path& file) {
    return engine::File::ReadAllText(file.string()).value_or("<missing>");
}

// Texts of exactly this level, in the order logged. Tests compare the whole list, so they count on
// the journal holding nothing from an earlier case.
std::vector<std::string> Lines(LogLevel level) {
    std::vector<std::string> lines;
    for (const auto& entry : Debug::Journal()) {
        if (entry.level == level) {
            lines.push_back(entry.text);
        }
    }
    return lines;
}

// Keys in the map's own iteration order. The cast lets maps keyed by BigEquipTypeID be compared
// with plain numbers too.
template <class Map> std::vector<int> Keys(const Map& map) {
    std::vector<int> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(static_cast<int>(key));
    }
    return keys;
}

// The test's copy of the fixture tables, so that a case can change or remove one of them.
class JsonManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy(kFixtures, resources.path(), std::filesystem::copy_options::recursive);
        zereziv::testing::DropManagers();
        // The handler calls Frame(), which reads the world, so DataLoaded may be broadcast only
        // while a world exists.
        EventCenter::AddListener(EventType::DataLoaded,
                                 CallBack<>(token, [this] { loadedFrames.push_back(Frame()); }));
    }
    void TearDown() override {
        // The world goes first, so its components are destroyed while the managers they may use
        // still exist.
        world.reset();
        EventCenter::RemoveListener(EventType::DataLoaded, CallBack<>(token, [] {}));
        zereziv::testing::DropManagers();
    }

    // The device language goes into the options before the world is built, the stored one into the
    // preferences afterwards. Both are in place before AddManager creates the loader, which is why
    // creating it is a separate call.
    void Start(const std::string& device = "English", std::optional<std::string> stored = std::nullopt) {
        engine::testing::TestWorldOptions options;
        options.resourceRoot = resources.path();
        options.application.systemLanguage = device;
        world = std::make_unique<engine::testing::TestWorld>(options);
        if (stored) {
            engine::PlayerPrefs::SetString("language", *stored);
        }
    }

    // Adding the component already does work: the room save tests read RoomSave1.json right after
    // this call, without stepping a frame.
    JsonManager& AddManager() {
        auto& holder = world->world().CreateObject("JsonManager");
        return holder.AddComponent<JsonManager>();
    }

    std::int64_t Frame() { return world->world().clock().frameCount(); }

    // Runs frames one at a time until DataLoaded, then ten more; notes the frame of each log line.
    void RunLoad() {
        // Index of the first journal line not yet noted. It moves on with each call of note, so a
        // line is recorded once, with the frame number current at that moment.
        std::size_t seen = 0;
        auto note = [&] {
            const auto& journal = Debug::Journal();
            for (; seen < journal.size(); ++seen) {
                lineFrames.emplace_back(journal[seen].text, Frame());
            }
        };
        // Catches what was logged while the manager was being created, before the first step.
        note();
        // The limit of 60 makes a load that never ends fail the test instead of hanging it. The
        // loop also stops at once if loadedFrames still holds an earlier load, so repeated loads
        // must clear it first.
        for (int frame = 0; frame < 60 && loadedFrames.empty(); ++frame) {
            world->Step();
            note();
        }
        // Extra frames give a second broadcast the chance to show up. They are noted together, so
        // lines logged during them all get the number of the last frame.
        world->Step(10);
        note();
    }

    // Needs the exact text and gives the frame of its first appearance, or nothing if the line was
    // not logged during RunLoad.
    std::optional<std::int64_t> FrameOf(const std::string& line) const {
        for (const auto& [text, frame] : lineFrames) {
            if (text == line) {
                return frame;
            }
        }
        return std::nullopt;
    }

    // Table names in load order, cut out of the log lines. In 'Table "tips" loaded: 2 rows' the
    // name starts at 7, the length of the prefix, and the next quote is at 11, which leaves four
    // characters. Error lines about a table lack the "loaded" part and are passed over.
    std::vector<std::string> LoadedTables() const {
        std::vector<std::string> tables;
        for (const auto& [text, frame] : lineFrames) {
            if (text.rfind("Table \"", 0) == 0 && text.find("\" loaded: ") != std::string::npos) {
                tables.push_back(text.substr(7, text.find('"', 7) - 7));
            }
        }
        return tables;
    }

    std::filesystem::path RoomSave1() const {
        return world->dataFolder() / "BodyJsonSave" / "RoomSave1.json";
    }

    // Declared before the world that reads from it, so that the folder is destroyed after it.
    engine::testing::TempFolder resources{"json-manager"};
    std::unique_ptr<engine::testing::TestWorld> world;
    CallBackToken token;
    // One entry for each DataLoaded broadcast, so its size tells how often the event was sent.
    std::vector<std::int64_t> loadedFrames;
    std::vector<std::pair<std::string, std::int64_t>> lineFrames;
};

TEST_F(JsonManagerTest, TablesLoadInOrderOneFrameApartAndDataLoadedFollowsRoomSave1ByOneFrame) {
    Start();
    AddManager();
    RunLoad();

    EXPECT_EQ(LoadedTables(), (std::vector<std::string>{
                                  "RoomSaveInit", "code_English", "language_English", "language", "global",
                                  "total_pay", "sign_in", "likedrewad", "firstsign_in", "tips",
                                  "total_zereziv", "total_room", "total_suit", "bag_unlock", "specialsuit"}));
    // Each asynchronous load takes a frame of its own; "tips" and the catalogues after the room table do not.
    struct Load {
        const char* table;
        int rows;
    };
    const Load asynchronous[] = {{"code_English", 2}, {"language_English", 3}, {"language", 2},
                                 {"global", 2},       {"total_pay", 2},        {"sign_in", 2},
                                 {"likedrewad", 1},   {"firstsign_in", 1},     {"total_zereziv", 3},
                                 {"total_room", 2}};
    // Frame of the load before, empty for the first entry, which has nothing to be measured
    // against.
    std::optional<std::int64_t> previous;
    for (const auto& load : asynchronous) {
        // The row count is part of the text searched for, so a table with the wrong number of rows
        // is reported here as not found.
        auto frame = FrameOf("Table \"" + std::string(load.table) +
                             "\" loaded: " + std::to_string(load.rows) + " rows");
        ASSERT_TRUE(frame) << load.table;
        if (previous) {
            EXPECT_EQ(*frame, *previous + 1) << load.table;
        }
        previous = frame;
    }
    EXPECT_EQ(FrameOf("Table \"tips\" loaded: 2 rows"), FrameOf("Table \"firstsign_in\" loaded: 1 rows"));
    const auto roomFrame = FrameOf("JsonManager: room save 1 read: 2 items");
    // Asserted first because two absent lines would compare equal in the checks that follow.
    ASSERT_TRUE(roomFrame);
    EXPECT_EQ(roomFrame, FrameOf("Table \"total_room\" loaded: 2 rows"));
    for (const char* table :
         {"total_suit\" loaded: 2 rows", "bag_unlock\" loaded: 3 rows", "specialsuit\" loaded: 1 rows"}) {
        // The entries start inside the log line, after its opening quote, so the prefix is put
        // back here.
        EXPECT_EQ(FrameOf("Table \"" + std::string(table)), roomFrame) << table;
    }

    ASSERT_EQ(loadedFrames.size(), 1u) << "DataLoaded is broadcast once";
    // The broadcast waits one frame after the room save is read, so it does not share the frame of
    // the last tables.
    EXPECT_EQ(loadedFrames[0], *roomFrame + 1);
    EXPECT_EQ(FrameOf("JsonManager: DataLoaded broadcast"), loadedFrames[0]);
    EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{});
    EXPECT_EQ(Lines(LogLevel::Warning), std::vector<std::string>{});
    const auto info = Lines(LogLevel::Info);
    for (const char* unbuilt : {"Not built yet: the room items; placing the room's items skipped"}) {
        EXPECT_EQ(std::count(info.begin(), info.end(), unbuilt), 1) << unbuilt;
    }
}

TEST_F(JsonManagerTest, EveryTableFillsItsStoreField) {
    Start();
    AddManager();
    RunLoad();
    auto data = DataManager::Instance();

    EXPECT_EQ(data->codeStatusDic,
              (std::map<int, std::string>{{1, "Something went wrong."}, {998, "Too many requests."}}));
    EXPECT_EQ(data->languageDic,
              (std::map<int, std::string>{{10001, "Yes"}, {10002, "No"}, {83001, "Tip one"}}));
    EXPECT_EQ(data->countryDic.Count(), 2u);
    EXPECT_EQ(data->countryDic.At("France").language, "French");
    EXPECT_EQ(data->countryDic.At("United States").Nationalflag, "us");
    EXPECT_EQ(data->globalDic.at("guildsuitid").param1, "3");
    EXPECT_EQ(data->globalDic.size(), 2u);
    ASSERT_EQ(data->payList.size(), 2u);
    EXPECT_EQ(data->payList[0].GPPayId, "1_remove_ads");
    EXPECT_EQ(data->payList[1].RMBprice, "￥12");
    EXPECT_TRUE(data->payList[1].isfirst);
    EXPECT_EQ(Keys(data->signDic), (std::vector<int>{1, 2}));
    EXPECT_EQ(data->signDic.at(2).rewardNum, 5);
    ASSERT_EQ(data->likeRewardList.size(), 1u);
    EXPECT_EQ(data->likeRewardList[0].likedRewad1, 2000);
    EXPECT_EQ(data->greenSignDic.at(1).signreward02, 201);
    // 83002 is listed although languageDic above has no text for it: tip ids are taken over
    // without being checked against the display texts.
    EXPECT_EQ(data->tipsID, (std::vector<int>{83001, 83002}));

    EXPECT_EQ(Keys(data->BodyJson()), (std::vector<int>{101, 102, 201}));
    // Each category lists its rows in table order, and they are the rows of the item table.
    const auto& bodies = data->BodyTypeDic().at(BigEquipTypeID::ShenTi);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0]->zerezivID, 101);
    EXPECT_EQ(bodies[1]->zerezivID, 102);
    // Pointer comparison: the category lists share the records of the item table, so a change made
    // through one is seen through the other.
    EXPECT_EQ(bodies[0], data->BodyJson().at(101));
    EXPECT_EQ(data->BodyTypeDic().at(BigEquipTypeID::LiuHai).at(0), data->BodyJson().at(201));
    EXPECT_EQ(Keys(data->RoomJson()), (std::vector<int>{1005, 1101}));
    EXPECT_FLOAT_EQ(data->RoomJson().at(1101)->myScale, 0.8f);
    EXPECT_EQ(Keys(data->TaoJson()), (std::vector<int>{3, 5}));
    EXPECT_EQ(data->TaoJson().at(3)->group.itemId, (std::vector<std::int32_t>{101, 201}));
    // No cell is built yet, so none is shown.
    EXPECT_TRUE(data->AllShowSuit.empty());
    EXPECT_EQ(Keys(data->SpecialsuitList), std::vector<int>{3});
    EXPECT_EQ(data->SpecialsuitList.at(3).isOpen, 19);

    // The component registers itself in this static pointer, so it can be reached without the
    // reference AddManager returned.
    auto& manager = *JsonManager::instance;
    EXPECT_EQ(manager.jsonSavePath, (world->dataFolder() / "BodyJsonSave").string());
    ASSERT_EQ(manager.RoomDefualt.size(), 2u);
    EXPECT_EQ(manager.RoomDefualt[1].zerezivId, 1101);
    EXPECT_FLOAT_EQ(manager.RoomDefualt[1].xPos, 1.5f);
    EXPECT_EQ(manager.RoomDefualt[1].FlipDir, 1);
}

// Ids start at 1 in both lists, so an id alone would not show where a row went. Each id is
// therefore compared together with its costType: one row in the outfit list, two in the room list.
TEST_F(JsonManagerTest, SaveSlotRowsOfTypeRoomGoToTheRoomList) {
    Start();
    AddManager();
    RunLoad();
    auto data = DataManager::Instance();
    std::vector<std::pair<int, int>> outfit;
    for (const auto& row : data->BodyGridList) {
        outfit.emplace_back(row.id, static_cast<int>(row.costType));
    }
    std::vector<std::pair<int, int>> room;
    for (const auto& row : data->RoomGridList) {
        room.emplace_back(row.id, static_cast<int>(row.costType));
    }
    EXPECT_EQ(outfit, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(room, (std::vector<std::pair<int, int>>{{1, 0}, {2, 3}}));
}

// The code table and the display texts are looked up separately. For French the first falls back
// to code_English while the second stays language_French, and neither fallback is logged as an
// error.
TEST_F(JsonManagerTest, TheLanguageTablesFallBackToEnglishEachOnItsOwn) {
    struct Case {
        const char* what;
        std::string device;
        std::optional<std::string> stored;
        std::string codeTable;
        std::string textTable;
        std::string code1;
        std::string text10001;
    };
    const Case cases[] = {
        {"French has display texts but no code table", "English", "French", "code_English", "language_French",
         "Something went wrong.", "Oui"},
        {"a simplified Chinese device reads the Chinese tables", "ChineseSimplified", std::nullopt,
         "code_Chinese", "language_Chinese", "出错了。", "是"},
        {"a language without tables reads English", "German", std::nullopt, "code_English",
         "language_English", "Something went wrong.", "Yes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One test runs several loads, so the store and the recorded frames are emptied here;
        // SetUp does that only once per test.
        DataManager::SetInstance(nullptr);
        loadedFrames.clear();
        lineFrames.clear();
        Start(c.device, c.stored);
        AddManager();
        RunLoad();
        auto tables = LoadedTables();
        // Guards the indexing below. Entry 0 is RoomSaveInit, so the code table is entry 1 and the
        // display texts are entry 2.
        ASSERT_GE(tables.size(), 3u);
        EXPECT_EQ(tables[1], c.codeTable);
        EXPECT_EQ(tables[2], c.textTable);
        auto data = DataManager::Instance();
        // On a missing key, operator[] inserts an empty text, so a failed load shows up as a
        // mismatch rather than an exception.
        EXPECT_EQ(data->codeStatusDic[1], c.code1);
        EXPECT_EQ(data->languageDic[10001], c.text10001);
        EXPECT_EQ(Lines(LogLevel::Error), std::vector<std::string>{});
        EXPECT_EQ(loadedFrames.size(), 1u);
        // Start builds the new world before its assignment would destroy the old one, so the old
        // one is removed here to keep the two from overlapping.
        world.reset();
    }
}

TEST_F(JsonManagerTest, BadRowsAndMissingTablesAreReportedAndTheLoadGoesOn) {
    struct Case {
        const char* what;
        std::string table;
        std::optional<std::string> text; // none: the table is removed
        std::vector<std::string> errors;
        // Looks at the store after the load, while the world still exists.
        std::function<void(DataManager&)> check;
    };
    const std::string bodyHeader = "zerezivID,BigEquipTypeID\n";
    const Case cases[] = {
        {"a repeated sign-in day",
         "sign_in",
         "day,rewardType,rewardNum\n{\"day\":1,\"rewardType\":1,\"rewardNum\":100}\n"
         "{\"day\":1,\"rewardType\":0,\"rewardNum\":9}\n{\"day\":2,\"rewardType\":0,\"rewardNum\":5}\n",
         {"Table \"sign_in\" line 3: repeated key 1; the row is left out"},
         [](DataManager& data) {
             EXPECT_EQ(Keys(data.signDic), (std::vector<int>{1, 2}));
             // The first row for day 1 gave 100; the repeated one with 9 did not overwrite it.
             EXPECT_EQ(data.signDic.at(1).rewardNum, 100);
         }},
        {"a malformed and a repeated outfit item",
         "total_zereziv",
         bodyHeader + "{\"zerezivID\":101,\"BigEquipTypeID\":0}\n{\"zerezivID\":\"x\",\"BigEquipTypeID\":0}\n"
                      "{\"zerezivID\":101,\"BigEquipTypeID\":2}\n{\"zerezivID\":102,\"BigEquipTypeID\":0}\n",
         {"Table \"total_zereziv\" line 3: key \"zerezivID\": expected int16; the row is left out",
          "Table \"total_zereziv\" line 4: repeated key 101; the row is left out"},
         [](DataManager& data) {
             EXPECT_EQ(Keys(data.BodyJson()), (std::vector<int>{101, 102}));
             // The repeated item 101 named category 2. That category is absent, so a row left out
             // of the item table is kept out of the category lists as well.
             EXPECT_EQ(Keys(data.BodyTypeDic()), std::vector<int>{0});
             EXPECT_EQ(data.BodyTypeDic().at(BigEquipTypeID::ShenTi).size(), 2u);
         }},
        {"a repeated suit",
         "total_suit",
         "[{\"packageId\":3,\"nameID\":1},{\"packageId\":3,\"nameID\":2},{\"packageId\":\"5\"}]",
         {"Table \"total_suit\" element 2: repeated key 3; the row is left out",
          "Table \"total_suit\" element 3: key \"packageId\": expected int16; the row is left out"},
         [](DataManager& data) {
             EXPECT_EQ(Keys(data.TaoJson()), std::vector<int>{3});
             EXPECT_EQ(data.TaoJson().at(3)->nameID, 1);
         }},
        {"no global table",
         "global",
         std::nullopt,
         {"Table \"global\" is missing; the load goes on without it"},
         [](DataManager& data) {
             EXPECT_TRUE(data.globalDic.empty());
             // total_pay comes after global in the load order, so its two rows show that the load
             // went on.
             EXPECT_EQ(data.payList.size(), 2u);
         }},
        {"no code table at all",
         "code_English",
         std::nullopt,
         {"Table \"code_English\" is missing; the load goes on without it"},
         [](DataManager& data) { EXPECT_TRUE(data.codeStatusDic.empty()); }},
        {"a special-suit table that is no array",
         "specialsuit",
         "{\"id\":3}",
         {"Table \"specialsuit\": expected a JSON array; no rows are read"},
         [](DataManager& data) { EXPECT_TRUE(data.SpecialsuitList.empty()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = resources.path() / (c.table + ".txt");
        // Read before the table is changed and written back at the end of the case, so each case
        // differs from the fixtures in one table only.
        const std::string original = ReadFile(file);
        if (c.text) {
            WriteFile(file, *c.text);
        } else {
            std::filesystem::remove(file);
        }
        DataManager::SetInstance(nullptr);
        loadedFrames.clear();
        lineFrames.clear();
        Start();
        AddManager();
        RunLoad();
        // Compares the complete list, so an additional error fails the case just as a missing one
        // does.
        EXPECT_EQ(Lines(LogLevel::Error), c.errors);
        EXPECT_EQ(loadedFrames.size(), 1u) << "the load still ends";
        c.check(*DataManager::Instance());
        world.reset();
        WriteFile(file, original);
    }
}

// Ids are separated by "#" and keep their order and repeats, so "5#3#5" gives three suits. Unknown
// ids such as 999 and empty or malformed parts are skipped without failing the rest. In the last
// case the sign, the space, the decimal point and the oversized number each cost their own part,
// which leaves only the final 5.
TEST_F(JsonManagerTest, ConvertSuitObjectFindsTheListedSuits) {
    Start();
    AddManager();
    RunLoad();
    auto& manager = *JsonManager::instance;
    auto& suits = DataManager::Instance()->TaoJson();
    struct Case {
        const char* text;
        // No value means that the method returns nothing at all, as for an empty text. A lone "#"
        // is different: it gives a list with no suits in it.
        std::optional<std::vector<int>> ids;
    };
    const Case cases[] = {
        {"3#5#999", std::vector<int>{3, 5}}, {"", std::nullopt},
        {"3##x#5#", std::vector<int>{3, 5}}, {"5#3#5", std::vector<int>{5, 3, 5}},
        {"#", std::vector<int>{}},           {"+3# 5#-5#3.0#99999999999#5", std::vector<int>{5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto found = manager.ConvertSuitObject(c.text);
        ASSERT_EQ(found.has_value(), c.ids.has_value());
        // Both sides are known to agree here, so an absent result ends the case, and c.ids can be
        // read below.
        if (!found) {
            continue;
        }
        std::vector<int> ids;
        for (const auto& suit : *found) {
            ids.push_back(suit->packageId);
            EXPECT_EQ(suit, suits.at(suit->packageId)) << "the table's own record";
        }
        EXPECT_EQ(ids, *c.ids);
    }
}

// No frames are run, so appending works before the tables have loaded. The suit is written twice
// and listed twice: the methods append without looking for duplicates.
TEST_F(JsonManagerTest, OwnedSuitsAndItemsAreAppendedToTheStore) {
    Start();
    auto& manager = AddManager();
    auto data = DataManager::Instance();
    auto suit = std::make_shared<zereziv::SuitJsonObject>();
    auto body = std::make_shared<zereziv::BodyJsonObject>();
    manager.WriteTaoJson(suit);
    manager.WriteTaoJson(suit);
    manager.WriteBodyBuyItem(body);
    EXPECT_EQ(data->AlreadyTao(), (std::vector<std::shared_ptr<zereziv::SuitJsonObject>>{suit, suit}));
    EXPECT_EQ(data->AlreadyBody(), std::vector<std::shared_ptr<zereziv::BodyJsonObject>>{body});
}

TEST_F(JsonManagerTest, RoomSave1IsMadeFromTheDefaultRoomOnceAndThenKept) {
    Start();
    auto& first = AddManager();
    const auto defaults = first.DefualtRoom();
    ASSERT_EQ(defaults.size(), 2u);
    // Read without stepping a frame, so the file has to be written while the manager is created.
    EXPECT_EQ(ReadFile(RoomSave1()), engine::json::ToJson(defaults));
    const auto written = engine::json::FromJson<std::vector<RoomJsonObject>>(ReadFile(RoomSave1()));
    ASSERT_TRUE(written) << written.Error();
    // Both sides pass through the same reader and writer, so differences in spacing between the
    // fixture and the save file do not count.
    EXPECT_EQ(engine::json::ToJson(written.Value()),
              engine::json::ToJson(engine::json::FromJson<std::vector<RoomJsonObject>>(
                                       ReadFile(resources.path() / "RoomSaveInit.txt"))
                                       .Value()));

    // A second start leaves the file as it is, also when the player has saved another room there.
    world->world().Destroy(first.gameObject());
    // Lets a frame pass after the destroy before a second manager is created.
    world->Step();
    const auto before = ReadFile(RoomSave1());
    AddManager();
    EXPECT_EQ(ReadFile(RoomSave1()), before);
    std::vector<RoomJsonObject> mine(1);
    mine[0].zerezivId = 1101;
    mine[0].xPos = 3.0f;
    // The first manager is gone, so the write goes through the static pointer, which now leads to
    // the second.
    JsonManager::instance->WriteDefualtRoom(mine);
    AddManager();
    // The single saved item is still there; the two default items have not replaced it.
    EXPECT_EQ(ReadFile(RoomSave1()), engine::json::ToJson(mine));
}

// A slot without a file and a missing folder are ordinary outcomes: the result is false and
// nothing is logged as an error. Only a file that exists but cannot be parsed adds an error line.
// The cases share one world and one folder, so the case that deletes the folder comes last.
TEST_F(JsonManagerTest, ReadRoomItemJsonNeedsTheFolderAndAReadableFile) {
    Start();
    auto& manager = AddManager();
    const auto folder = world->dataFolder() / "BodyJsonSave";
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int id;
        bool read;
        std::size_t items;
        std::size_t errors;
    };
    const Case cases[] = {
        {"room save 1 as made at creation", [] {}, 1, true, 2, 0},
        {"a slot never saved", [] {}, 4, false, 0, 0},
        {"a file that does not read", [&] { WriteFile(folder / "RoomSave5.json", "[{\"zerezivId\":"); }, 5,
         false, 0, 1},
        {"no save folder at all", [&] { std::filesystem::remove_all(folder); }, 1, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The world is not rebuilt between these cases, so the journal is emptied by hand to count
        // the errors of one case alone.
        Debug::ClearJournal();
        c.arrange();
        // Starts with three items, so that a failed read has to empty the list to reach the
        // expected size 0.
        std::vector<RoomJsonObject> list(3);
        EXPECT_EQ(manager.ReadRoomItemJson(c.id, list), c.read);
        EXPECT_EQ(list.size(), c.items);
        EXPECT_EQ(Lines(LogLevel::Error).size(), c.errors);
    }
    // Writing again makes the folder.
    manager.WriteDefualtRoom(manager.DefualtRoom());
    std::vector<RoomJsonObject> list;
    EXPECT_TRUE(manager.ReadRoomItemJson(1, list));
    EXPECT_EQ(list.size(), 2u);
}

// The first cell is pressed once when the tables are ready and once more on NetDataLoaded, hence 1
// and then 2. Without cells or without a player manager nothing is pressed, and the load still
// completes.
TEST_F(JsonManagerTest, TheFirstSuitCellIsPressedAfterTheLoadAndAfterTheLogin) {
    struct Case {
        const char* what;
        bool player;
        int cells;
        int pressesAfterLoad;
        int pressesAfterLogin;
    };
    const Case cases[] = {
        {"a suit grid with two cells", true, 2, 1, 2},
        {"an empty suit grid", true, 0, 0, 0},
        {"no player manager", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataManager::SetInstance(nullptr);
        loadedFrames.clear();
        lineFrames.clear();
        Start();
        int presses = 0;
        int otherPresses = 0;
        if (c.player) {
            // Inactive, so that its own start-up does not run; the test gives it its suit grid.
            auto& holder = world->world().CreateObject("PlayerManager");
            holder.SetActive(false);
            auto& player = holder.AddComponent<zereziv::PlayerManager>();
            // Set by hand because the inactive object does not run its own start-up.
            zereziv::PlayerManager::Instance = &player;
            auto& grid = world->world().CreateObject("TaoTransform");
            player.TaoTransform = &grid.transform();
            for (int index = 0; index < c.cells; ++index) {
                auto& cell = world->world().CreateObject("SuitItem");
                cell.transform().SetParent(&grid.transform());
                // Cell 0 counts into presses, the others into otherPresses, which must stay 0. The
                // button handlers hold references to these locals, so the world with its buttons
                // is destroyed before the case ends.
                int& counter = index == 0 ? presses : otherPresses;
                cell.AddComponent<engine::Button>().onClick.AddListener([&counter] { ++counter; });
            }
        }
        AddManager();
        RunLoad();
        EXPECT_EQ(presses, c.pressesAfterLoad);
        // The press happens inside the broadcast: the count is checked right after it, with no
        // frame in between.
        EventCenter::Broadcast(EventType::NetDataLoaded);
        EXPECT_EQ(presses, c.pressesAfterLogin);
        EXPECT_EQ(otherPresses, 0);
        const bool none = c.cells == 0;
        // lineFrames is filled only by RunLoad, so this concerns the press after the load. The
        // line is expected both for an empty grid and for a missing player manager.
        EXPECT_EQ(FrameOf("JsonManager: no suit cell to press after the table load").has_value(), none);
        world.reset();
        // The player was destroyed with the world, so the static pointer is cleared before the
        // next case, which may have no player, reads it.
        zereziv::PlayerManager::Instance = nullptr;
    }
}

} // namespace
