// Start-up cost of the configuration tables: every table a start reads, all rows, mapped and stored
// through the game's table reader; the whole start-up load of a fresh install through the table loader
// component, frames included (the worlds' teardown untimed, the audio device kept open between them); and, as
// the floor, the same bytes parsed by nlohmann/json alone.
#include "core/AssetsManager.h"
#include "core/DataManager.h"
#include "core/EventCenter.h"
#include "core/JsonManager.h"
#include "core/TableReader.h"
#include "engine/audio/MixerDevice.h"
#include "engine/io/resources/Resources.h"
#include "engine/testing/TestWorld.h"
#include "net/messages/BackMsgCode.h"
#include "zereziv/records/BodyJsonObject.h"
#include "zereziv/records/ColorJsonObject.h"
#include "zereziv/records/Country.h"
#include "zereziv/records/Global.h"
#include "zereziv/records/GreenSign.h"
#include "zereziv/records/Language.h"
#include "zereziv/records/LikeReward.h"
#include "zereziv/records/LoadingTip.h"
#include "zereziv/records/Pay.h"
#include "zereziv/records/RoomJsonObject.h"
#include "zereziv/records/Sign.h"
#include "zereziv/records/SpecialSuit.h"
#include "zereziv/records/SuitJsonObject.h"
#include "zereziv/records/UnlockGrid.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zereziv::TableReader;
using Format = TableReader::Format;

// One table as LoadStore and the floor use it: name finds the resource and is handed to the table
// reader, and format tells whether the text is one JSON array or one JSON value a line below a
// first line that the floor skips.
struct Table {
    std::string name;
    Format format;
    std::string text;
};

// The texts of every table a start reads, read once from the packaged resources.
const std::vector<Table>& Tables() {
    // LoadStore picks tables by position, so this order is a contract: t[0] is code_English and
    // t[15] is RoomSaveInit. Inserting or moving a name means renumbering there.
    static const std::vector<Table> tables = [] {
        const std::pair<const char*, Format> names[] = {
            {"code_English", Format::Lines}, {"language_English", Format::Lines},
            {"language", Format::Lines},     {"global", Format::Lines},
            {"total_pay", Format::Lines},    {"sign_in", Format::Lines},
            {"likedrewad", Format::Lines},   {"firstsign_in", Format::Lines},
            {"tips", Format::Lines},         {"total_zereziv", Format::Lines},
            {"total_room", Format::Lines},   {"total_suit", Format::Array},
            {"bag_unlock", Format::Array},   {"specialsuit", Format::Array},
            {"total_color", Format::Lines},  {"RoomSaveInit", Format::Array}};
        engine::Resources resources(ZZ_RESOURCES_DIR);
        std::vector<Table> out;
        for (const auto& [name, format] : names) {
            out.push_back({name, format, resources.Load<engine::TextAsset>(name)->text()});
        }
        return out;
    }();
    return tables;
}

// The size of one pass over all tables; both throughput benchmarks use it, so their byte rates can
// be compared directly.
std::size_t TableBytes() {
    std::size_t bytes = 0;
    for (const auto& table : Tables()) {
        bytes += table.text.size();
    }
    return bytes;
}

// The store's containers, of the same kinds as the data store's.
struct Store {
    std::map<int, std::string> codes;
    std::map<int, std::string> texts;
    std::map<std::string, zereziv::Country> countries;
    std::map<std::string, zereziv::Global> globals;
    std::vector<zereziv::Pay> pays;
    std::map<int, zereziv::Sign> signs;
    std::vector<zereziv::LikeReward> likeRewards;
    std::map<int, zereziv::GreenSign> greenSigns;
    std::vector<int> tips;
    // bodies and bodiesByCategory hold the same objects: the map finds one by id, the lists group
    // them.
    std::map<int, std::shared_ptr<zereziv::BodyJsonObject>> bodies;
    std::map<zereziv::BigEquipTypeID, std::vector<std::shared_ptr<zereziv::BodyJsonObject>>> bodiesByCategory;
    std::map<int, std::shared_ptr<zereziv::RoomJsonObject>> rooms;
    std::map<int, std::shared_ptr<zereziv::SuitJsonObject>> suits;
    std::vector<zereziv::UnlockGrid> bodyGrids;
    std::vector<zereziv::UnlockGrid> roomGrids;
    std::map<int, zereziv::SpecialSuit> specialSuits;
    std::map<std::int16_t, zereziv::ColorJsonObject> colors;
    std::vector<zereziv::RoomJsonObject> defaultRoom;
};

// Loads one table into a map. Row is named by the caller because no argument fixes it; the other
// types are deduced. Key and value are computed from the row's value, but the row itself also goes
// to Add.
template <class Row, class Map, class KeyOf, class ValueOf>
void Keyed(engine::Resources& resources, const Table& table, Map& map, KeyOf key, ValueOf value) {
    const TableReader reader(resources, table.name, table.format);
    for (const auto& row : reader.Read<Row>(table.text)) {
        reader.Add(map, row, key(row.value), value(row.value));
    }
}

// For tables that do not fill one map by one key: use gets the records in the order Read gives
// them and decides where each goes.
template <class Row, class Use> void Listed(engine::Resources& resources, const Table& table, Use use) {
    const TableReader reader(resources, table.name, table.format);
    for (const auto& row : reader.Read<Row>(table.text)) {
        use(row.value);
    }
}

// Expects an empty store, because the vectors are appended to. Each index must be paired with the
// record type of that table; the compiler cannot notice a swapped index.
void LoadStore(engine::Resources& resources, Store& store) {
    const auto& t = Tables();
    using namespace zereziv;
    Keyed<BackMsg::Code>(
        resources, t[0], store.codes, [](const auto& r) { return r.Number; },
        [](const auto& r) { return r.text; });
    Keyed<Language>(
        resources, t[1], store.texts, [](const auto& r) { return r.Number; },
        [](const auto& r) { return r.text; });
    Keyed<Country>(
        resources, t[2], store.countries, [](const auto& r) { return r.country; },
        [](const auto& r) { return r; });
    Keyed<Global>(
        resources, t[3], store.globals, [](const auto& r) { return r.key; }, [](const auto& r) { return r; });
    Listed<Pay>(resources, t[4], [&](const Pay& r) { store.pays.push_back(r); });
    Keyed<Sign>(
        resources, t[5], store.signs, [](const auto& r) { return r.day; }, [](const auto& r) { return r; });
    Listed<LikeReward>(resources, t[6], [&](const LikeReward& r) { store.likeRewards.push_back(r); });
    Keyed<GreenSign>(
        resources, t[7], store.greenSigns, [](const auto& r) { return r.day; },
        [](const auto& r) { return r; });
    Listed<LoadingTip>(resources, t[8], [&](const LoadingTip& r) { store.tips.push_back(r.tipsID); });
    Listed<BodyJsonObject>(resources, t[9], [&](const BodyJsonObject& r) {
        auto body = std::make_shared<BodyJsonObject>(r);
        // Only the first row of an id enters either container: with ids 7, 7, 8 the second 7 fails
        // try_emplace, so no category list gets a body that the map lacks.
        if (store.bodies.try_emplace(body->zerezivID, body).second) {
            store.bodiesByCategory[body->BigEquipTypeID].push_back(body);
        }
    });
    Keyed<RoomJsonObject>(
        resources, t[10], store.rooms, [](const auto& r) { return r.zerezivId; },
        [](const auto& r) { return std::make_shared<RoomJsonObject>(r); });
    Keyed<SuitJsonObject>(
        resources, t[11], store.suits, [](const auto& r) { return r.packageId; },
        [](const auto& r) { return std::make_shared<SuitJsonObject>(r); });
    // Role rows go to the body grids and rows of every other type to the room grids.
    Listed<UnlockGrid>(resources, t[12], [&](const UnlockGrid& r) {
        (r.type == ZerezivObj::Role ? store.bodyGrids : store.roomGrids).push_back(r);
    });
    Keyed<SpecialSuit>(
        resources, t[13], store.specialSuits, [](const auto& r) { return r.id; },
        [](const auto& r) { return r; });
    Keyed<ColorJsonObject>(
        resources, t[14], store.colors, [](const auto& r) { return r.rowId; },
        [](const auto& r) { return r; });
    // The same record type as t[10], but kept as a plain list, so rows that repeat an id all stay.
    Listed<RoomJsonObject>(resources, t[15],
                           [&](const RoomJsonObject& r) { store.defaultRoom.push_back(r); });
}

// The store is new in every iteration, so no insertion meets keys from the last pass; building and
// destroying it are both part of the measured time. The resources object is made once, outside the
// loop.
void TableLoadThroughTheTableReader(benchmark::State& state) {
    engine::Resources resources(ZZ_RESOURCES_DIR);
    for (auto _ : state) {
        Store store;
        LoadStore(resources, store);
        benchmark::DoNotOptimize(store.bodies.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TableBytes()));
}
BENCHMARK(TableLoadThroughTheTableReader)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Splits the texts itself and maps nothing to records, so the gap to the table reader's time shows
// what mapping and storing add. Array texts are parsed in one call, the others line by line.
void FloorNlohmannParseOfTheSameBytes(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t values = 0;
        for (const auto& table : Tables()) {
            // A view, so that cutting out a line copies no characters.
            const std::string_view text = table.text;
            if (table.format == Format::Array) {
                values += nlohmann::ordered_json::parse(text).size();
                continue;
            }
            // Starts at the end of the first line, which is thereby skipped. Each row runs from
            // one newline to the next: in "head\n{}\n[1]\n" the newlines sit at 4, 7 and 11, so
            // the rows are 2 characters from 5 and 3 characters from 8. Text after the last
            // newline is not parsed, and a text without a newline gives no rows.
            std::size_t start = text.find('\n');
            while (start != std::string_view::npos) {
                const std::size_t end = text.find('\n', start + 1);
                if (end == std::string_view::npos) {
                    break;
                }
                values += nlohmann::ordered_json::parse(text.substr(start + 1, end - start - 1)).size();
                start = end;
            }
        }
        benchmark::DoNotOptimize(values);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TableBytes()));
}
BENCHMARK(FloorNlohmannParseOfTheSameBytes)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A fresh install's start: the component, every table loaded from its file a frame apart, room save 1
// written and read, until DataLoaded.
// The first frame starts the load, each of the ten asynchronous tables takes one more, and the broadcast
// comes one frame after the last.
constexpr int kFramesToDataLoaded = 12;

// Only creating the component and stepping the frames are timed; building the world, checking the
// log and tearing down happen while the timer is paused.
void FreshInstallStartUpThroughTheLoaderComponent(benchmark::State& state) {
    // Held across the worlds, so that tearing one down does not close the audio device and wait for it.
    const engine::MixerDevice audio(engine::MixerDevice::Driver::Dummy);
    for (auto _ : state) {
        state.PauseTiming();
        // The instance slots outlive a world; clearing them makes each load begin without the
        // objects of the previous iteration.
        zereziv::DataManager::SetInstance(nullptr);
        zereziv::AssetsManager::SetInstance(nullptr);
        engine::testing::TestWorldOptions options;
        options.resourceRoot = ZZ_RESOURCES_DIR;
        auto world = std::make_unique<engine::testing::TestWorld>(options);
        state.ResumeTiming();
        world->world().CreateObject("JsonManager").AddComponent<zereziv::JsonManager>();
        world->Step(kFramesToDataLoaded);
        state.PauseTiming();
        // Exactly one is demanded: none means 12 frames were too few, and a second would mean the
        // load ended twice.
        if (world->CountLog("JsonManager: DataLoaded broadcast") != 1) {
            // SkipWithError only marks the run as failed; the loop has to be left by hand.
            state.SkipWithError("the load did not end in time");
            break;
        }
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FreshInstallStartUpThroughTheLoaderComponent)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace
