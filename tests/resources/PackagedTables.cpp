/*
 * Runs the game's own start-up load in a test world and keeps the results for tests to query. Get
 * calls Load once; Load steps the world until DataLoaded arrives, copies rows out of the store,
 * reads the suits and each language's texts itself, then turns the debug journal into errors and
 * row counts. The world ends with Load, but the shared data pointer keeps the store alive, and the
 * lookups search that store rather than the copied vectors.
 */
#include "tests/resources/PackagedTables.h"
#include "tests/support/GameSession.h"

#include "core/AssetsManager.h"
#include "core/CallBack.h"
#include "core/CallBackToken.h"
#include "core/EventCenter.h"
#include "core/JsonManager.h"
#include "core/TableReader.h"
#include "engine/core/Debug.h"
#include "engine/testing/TestWorld.h"
#include "net/messages/BackMsgCode.h"
#include "zereziv/records/Language.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace resourcestest {

namespace {

using zereziv::TableReader;

// Reads one text table by number, as the game fills its store.
template <class Row>
std::map<int, std::string> ReadTexts(engine::Resources& resources, const std::string& table) {
    // Number is the key and text the value, and Add's result goes back to Fill as the outcome of
    // the row.
    std::map<int, std::string> texts;
    const TableReader reader(resources, table, TableReader::Format::Lines);
    reader.Fill<Row>(reader.Load(), [&](const TableReader::Entry<Row>& row) {
        return reader.Add(texts, row, row.value.Number, row.value.text);
    });
    return texts;
}

// For maps whose values are smart pointers: element_type is the row type behind the pointer, and
// each row is copied by value. A null pointer in the map is not allowed here.
template <class Map> auto SharedRows(const Map& rows) {
    std::vector<typename Map::mapped_type::element_type> out;
    for (const auto& [key, row] : rows) {
        out.push_back(*row);
    }
    return out;
}

// The counterpart of SharedRows for maps that hold their rows directly.
template <class Map> auto Rows(const Map& rows) {
    std::vector<typename Map::mapped_type> out;
    for (const auto& [key, row] : rows) {
        out.push_back(row);
    }
    return out;
}

// Takes the row counts from log text, so it depends on the exact wording of the "loaded" line. For
// 'Table "tips" loaded: 12' the prefix is 7 characters long and the middle part starts at 11, so
// the name is the 4 characters from 7, "tips", and the number is read from 21. A later line for
// the same table replaces the earlier count.
void NoteLogLines(PackagedTables& tables) {
    const std::string prefix = "Table \"";
    const std::string middle = "\" loaded: ";
    for (const auto& entry : engine::Debug::Journal()) {
        // The text is not filtered, so an error from any source in the journal is kept, not just
        // those about tables.
        if (entry.level == engine::LogLevel::Error) {
            tables.errors.push_back(entry.text);
        }
        const auto split = entry.text.find(middle);
        if (entry.level == engine::LogLevel::Info && entry.text.rfind(prefix, 0) == 0 &&
            split != std::string::npos) {
            tables.loaded[entry.text.substr(prefix.size(), split - prefix.size())] =
                std::stoul(entry.text.substr(split + middle.size()));
        }
    }
}

PackagedTables Load() {
    PackagedTables tables;
    zereziv::testing::DropManagers();
    zereziv::CallBackToken token;
    // The callback writes to the local tables by reference, so it must be removed before Load
    // returns. The removal below passes a different, empty lambda; the token is what the two
    // callbacks share.
    zereziv::EventCenter::AddListener(zereziv::EventType::DataLoaded, zereziv::CallBack<>(token, [&tables] {
                                          ++tables.dataLoadedBroadcasts;
                                      }));
    {
        // The world lives only to the end of this block, so whatever needs its manager or
        // resources has to be read before then.
        engine::testing::TestWorldOptions options;
        options.resourceRoot = ZZ_RESOURCES_DIR;
        options.application.systemLanguage = "English";
        engine::testing::TestWorld world(options);
        auto& manager = world.world().CreateObject("JsonManager").AddComponent<zereziv::JsonManager>();
        // The load spreads over frames. The limit of 100 steps keeps a load that never finishes
        // from hanging the tests; dataLoadedBroadcasts then stays 0.
        for (int frame = 0; frame < 100 && tables.dataLoadedBroadcasts == 0; ++frame) {
            world.Step();
        }
        tables.data = zereziv::DataManager::Instance();
        tables.bodies = SharedRows(tables.data->BodyJson());
        tables.rooms = SharedRows(tables.data->RoomJson());
        tables.colors = Rows(tables.data->ColorData());
        tables.specialSuits = Rows(tables.data->SpecialsuitList);
        tables.greenSigns = Rows(tables.data->greenSignDic);
        tables.defaultRoom = manager.DefualtRoom();

        auto& resources = world.world().resources();
        // Read from the table itself because the store finds suits by id, while the tests want
        // table order. The callback keeps every row it is given, repeated ids included.
        const TableReader suits(resources, "total_suit", TableReader::Format::Array);
        suits.Fill<zereziv::SuitJsonObject>(suits.Load(),
                                            [&](const TableReader::Entry<zereziv::SuitJsonObject>& row) {
                                                tables.suits.push_back(row.value);
                                                return true;
                                            });
        for (const auto& language : Suffixes("language_")) {
            tables.texts[language] = ReadTexts<zereziv::Language>(resources, "language_" + language);
        }
        for (const auto& language : Suffixes("code_")) {
            tables.codes[language] = ReadTexts<zereziv::BackMsg::Code>(resources, "code_" + language);
        }
        // Comes after all the reading, so that the lines of the suit, text and code tables read
        // above are counted too.
        NoteLogLines(tables);
    }
    zereziv::EventCenter::RemoveListener(zereziv::EventType::DataLoaded, zereziv::CallBack<>(token, [] {}));
    zereziv::testing::DropManagers();
    return tables;
}

// Returns the row the store owns, or null for an unknown id.
template <class Map>
const typename Map::mapped_type::element_type* FindShared(const Map& rows, std::int32_t id) {
    const auto found = rows.find(id);
    return found == rows.end() ? nullptr : found->second.get();
}

} // namespace

// The name is taken without its extension and must be longer than the prefix, so for "language_"
// the plain "language" table is left out. A folder that cannot be opened gives an empty list
// instead of an exception. Sorting makes the result independent of the order in which the file
// system lists entries.
std::vector<std::string> Suffixes(const std::string& prefix) {
    std::vector<std::string> suffixes;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(ZZ_RESOURCES_DIR, error)) {
        const std::string stem = entry.path().stem().string();
        if (entry.is_regular_file(error) && stem.size() > prefix.size() && stem.rfind(prefix, 0) == 0) {
            suffixes.push_back(stem.substr(prefix.size()));
        }
    }
    std::sort(suffixes.begin(), suffixes.end());
    return suffixes;
}

const zereziv::BodyJsonObject* PackagedTables::Body(std::int32_t id) const {
    return FindShared(data->BodyJson(), id);
}

const zereziv::RoomJsonObject* PackagedTables::Room(std::int32_t id) const {
    return FindShared(data->RoomJson(), id);
}

const zereziv::SuitJsonObject* PackagedTables::Suit(std::int32_t id) const {
    return FindShared(data->TaoJson(), id);
}

const zereziv::ColorJsonObject* PackagedTables::Color(std::int32_t id) const {
    const auto& byCode = data->ColorData();
    // The id is narrowed to 16 bits for the search, so it must lie between -32768 and 32767 to
    // keep its value.
    const auto found = byCode.find(static_cast<std::int16_t>(id));
    return found == byCode.end() ? nullptr : &found->second;
}

const zereziv::Global* PackagedTables::Find(const std::string& key) const {
    const auto found = data->globalDic.find(key);
    return found == data->globalDic.end() ? nullptr : &found->second;
}

const PackagedTables& PackagedTables::Get() {
    static const PackagedTables tables = Load();
    return tables;
}

} // namespace resourcestest
