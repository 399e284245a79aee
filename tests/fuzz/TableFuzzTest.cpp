#include "tests/fuzz/FuzzRun.h"

#include "core/TableReader.h"
#include "engine/core/Debug.h"
#include "engine/io/files/File.h"
#include "engine/io/resources/Resources.h"
#include "engine/testing/TempFolder.h"
#include "merge/core/GuideForm.h"
#include "merge/core/Qam_AchieveObject.h"
#include "merge/core/Qam_BallObject.h"
#include "merge/core/Qam_LVObject.h"
#include "merge/core/Qam_Privilege.h"
#include "merge/core/Qam_SigninObject.h"
#include "merge/core/Qam_TimePropObj.h"
#include "merge/core/Qam_TurnObejct.h"
#include "merge/core/Qam_WeightObject.h"
#include "net/messages/BackMsgCode.h"
#include "zereziv/records/BodyJsonObject.h"
#include "zereziv/records/ColorJsonObject.h"
#include "zereziv/records/Country.h"
#include "zereziv/records/Customer.h"
#include "zereziv/records/Facility.h"
#include "zereziv/records/Food.h"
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

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zereziv::fuzz {
namespace {

using Format = TableReader::Format;

// The rows of one table as the game's loader reads them: each row from a place of the text, in order, and
// one error line for every row left out; a value when no row was left out.
template <class Row> Ending ReadTable(const TableReader& reader, const std::string& text) {
    const std::size_t errors = engine::Debug::Count(engine::LogLevel::Error);
    const auto rows = reader.Read<Row>(text);
    const std::size_t leftOut = engine::Debug::Count(engine::LogLevel::Error) - errors;
    std::size_t last = 0;
    for (const auto& row : rows) {
        if (row.place <= last || row.place > text.size() + 1) {
            return {true, "row place " + std::to_string(row.place) + " after " + std::to_string(last)};
        }
        last = row.place;
    }
    return {leftOut == 0, ""};
}

struct Table {
    const char* name;
    Format format;
    Ending (*read)(const TableReader&, const std::string&);
};

// Every table the game reads, in its format, with the record of its rows.
const Table kTables[] = {
    {"code_English", Format::Lines, &ReadTable<BackMsg::Code>},
    {"code_Chinese", Format::Lines, &ReadTable<BackMsg::Code>},
    {"language_English", Format::Lines, &ReadTable<Language>},
    {"language_Chinese", Format::Lines, &ReadTable<Language>},
    {"language_French", Format::Lines, &ReadTable<Language>},
    {"language", Format::Lines, &ReadTable<Country>},
    {"global", Format::Lines, &ReadTable<Global>},
    {"total_pay", Format::Lines, &ReadTable<Pay>},
    {"sign_in", Format::Lines, &ReadTable<Sign>},
    {"likedrewad", Format::Lines, &ReadTable<LikeReward>},
    {"firstsign_in", Format::Lines, &ReadTable<GreenSign>},
    {"tips", Format::Lines, &ReadTable<LoadingTip>},
    {"total_zereziv", Format::Lines, &ReadTable<BodyJsonObject>},
    {"total_room", Format::Lines, &ReadTable<RoomJsonObject>},
    {"total_color", Format::Lines, &ReadTable<ColorJsonObject>},
    {"total_suit", Format::Array, &ReadTable<SuitJsonObject>},
    {"bag_unlock", Format::Array, &ReadTable<UnlockGrid>},
    {"specialsuit", Format::Array, &ReadTable<SpecialSuit>},
    {"RoomSaveInit", Format::Array, &ReadTable<RoomJsonObject>},
    {"BarData/facility", Format::Lines, &ReadTable<Facility>},
    {"BarData/food", Format::Lines, &ReadTable<Food>},
    {"BarData/customer", Format::Lines, &ReadTable<Customer>},
    {"Table/Wox_level", Format::Lines, &ReadTable<Qam_LVObject>},
    {"Table/Wox_ballBase", Format::Lines, &ReadTable<Qam_BallObject>},
    {"Table/count", Format::Lines, &ReadTable<Qam_WeightObject>},
    {"Table/language_English", Format::Lines, &ReadTable<Language>},
    {"Table/Wox_science", Format::Lines, &ReadTable<Qam_Privilege>},
    {"Table/Wox_signIn", Format::Lines, &ReadTable<Qam_SigninObject>},
    {"Table/turntable", Format::Lines, &ReadTable<Qam_TurnObejct>},
    {"Table/timeprops", Format::Lines, &ReadTable<Qam_TimePropObj>},
    {"Table/Wox_ach", Format::Lines, &ReadTable<Qam_AchieveObject>},
    {"Table/Wox_guide", Format::Lines, &ReadTable<Qam_Cat::GuideForm>},
};

// Rows per golden table: every kind of row the tables hold, and a short text, since a table's time grows with
// its rows.
constexpr std::size_t kGoldenRows = 12;

std::string FirstRows(const std::string& text, Format format) {
    if (format == Format::Array) {
        auto rows = nlohmann::ordered_json::parse(text);
        if (rows.size() > kGoldenRows) {
            rows.erase(rows.begin() + kGoldenRows, rows.end());
        }
        return rows.dump();
    }
    std::size_t end = 0;
    for (std::size_t lines = 0; lines <= kGoldenRows && end != std::string::npos; ++lines) {
        end = text.find('\n', end == 0 ? 0 : end + 1);
    }
    return end == std::string::npos ? text : text.substr(0, end + 1);
}

class TableFuzzTest : public ::testing::TestWithParam<int> {};

TEST_P(TableFuzzTest, EveryShippedTableEndsInRowsOrReportedRowsOnMutatedTables) {
    engine::Debug::SetEchoToStderr(false);
    engine::testing::TempFolder folder{"table-fuzz"};
    engine::Resources resources{folder.path()};
    std::vector<Golden> goldens;
    std::vector<TableReader> readers;
    for (const Table& table : kTables) {
        const auto file = std::filesystem::path(ZZ_RESOURCES_DIR) / (std::string(table.name) + ".txt");
        const auto text = engine::File::ReadAllText(file.string());
        ASSERT_TRUE(text) << file;
        goldens.push_back({table.name, FirstRows(*text, table.format)});
        readers.emplace_back(resources, table.name, table.format);
        ASSERT_TRUE(table.read(readers.back(), *text).value) << table.name << " reads whole as shipped";
    }
    RunShard(
        "tables", 16002, GetParam(), goldens,
        [](Mutator& mutator, const std::string& text) {
            return text.starts_with('[') ? mutator.Hostile(text) : mutator.Table(text);
        },
        [&](std::size_t index, const std::string& text) {
            return kTables[index].read(readers[index], text);
        });
    engine::Debug::ClearJournal();
    engine::Debug::SetEchoToStderr(true);
}

INSTANTIATE_TEST_SUITE_P(Shards, TableFuzzTest, ::testing::Range(0, kShards));

} // namespace
} // namespace zereziv::fuzz
