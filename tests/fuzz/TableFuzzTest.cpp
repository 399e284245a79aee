/*
 * Runs mutated copies of the game's tables through two checks: that TableReader returns rows in
 * order from places inside the text, and that its flat document maps rows just as nlohmann's tree
 * does. kTables joins each table's name and format to functions made for its row record, so one
 * loop can serve records of different types. Both tests cut the shipped texts down to their first
 * rows and hand them to RunShard. The index it passes back selects the entry in kTables, so the
 * goldens and readers must be filled in that same order.
 */
#include "tests/fuzz/FuzzRun.h"

#include "core/TableReader.h"
#include "engine/core/Debug.h"
#include "engine/io/files/File.h"
#include "engine/io/json/FlatDocument.h"
#include "engine/io/json/Json.h"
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
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zereziv::fuzz {
namespace {

using Format = TableReader::Format;

// The rows of one table as the game's loader reads them: each row from a place of the text, in order, and
// one error line for every row left out; a value when no row was left out.
template <class Row> Ending ReadTable(const TableReader& reader, const std::string& text) {
    // The error count keeps growing from input to input, so only the difference across this read
    // belongs to this text.
    const std::size_t errors = engine::Debug::Count(engine::LogLevel::Error);
    const auto rows = reader.Read<Row>(text);
    const std::size_t leftOut = engine::Debug::Count(engine::LogLevel::Error) - errors;
    // Starting from 0 makes the first valid place 1. Places must then rise strictly, up to one
    // past the text's length: a text of 10 characters allows 1 to 11, and two rows both at place 5
    // fail.
    std::size_t last = 0;
    for (const auto& row : rows) {
        if (row.place <= last || row.place > text.size() + 1) {
            return {true, "row place " + std::to_string(row.place) + " after " + std::to_string(last)};
        }
        last = row.place;
    }
    return {leftOut == 0, ""};
}

// Each row of a table as a reader given parse maps it: the written row or "error: " and why, one line each.
template <class Row, class Parse>
std::string Transcript(const std::string& text, Format format, Parse&& parse) {
    std::string transcript;
    // Takes a node of either document type, so both readings go through the same mapping and
    // writing steps and a difference can only stem from the parsed nodes.
    const auto map = [&](const auto& node) {
        const auto mapped = engine::json::FromJsonValue<Row>(node);
        transcript += (mapped ? engine::json::ToJson(mapped.Value()) : "error: " + mapped.Error()) + "\n";
    };
    std::string error;
    if (format == Format::Lines) {
        // Each line is parsed on its own, so a malformed one adds a single error line and the
        // lines after it are still mapped.
        for (const auto& piece : TableReader::LineRows(text)) {
            const auto root = parse(piece.text, error);
            if (root) {
                // The row is mapped before the next line is parsed, because the flat reading uses
                // one document for all lines.
                map(*root);
            } else {
                transcript += "error: " + error + "\n";
            }
        }
        return transcript;
    }
    const auto root = parse(text, error);
    // An array text is parsed as a whole, so a syntax error or a root of another kind ends the
    // transcript with one error line and no rows.
    if (!root || !root->is_array()) {
        return root ? "error: not an array\n" : "error: " + error + "\n";
    }
    // Size and indexing are used because both kinds of node offer them.
    for (std::size_t index = 0; index < root->size(); ++index) {
        map((*root)[index]);
    }
    return transcript;
}

// The table reader's rows, mapped from its flat document, against the same rows mapped from the tree of
// nlohmann's plain parse: the same values and the same errors.
template <class Row> Ending FlatAgreesWithTree(const std::string& text, Format format) {
    engine::json::FlatDocument document;
    const std::string flat = Transcript<Row>(text, format, [&](std::string_view piece, std::string& error) {
        return document.Parse(piece, error) ? std::optional(document.Root()) : std::nullopt;
    });
    const std::string tree = Transcript<Row>(text, format, [](std::string_view piece, std::string& error) {
        try {
            return std::optional(nlohmann::ordered_json::parse(piece));
        } catch (const nlohmann::ordered_json::exception& parseError) {
            // The transcripts are compared character by character, so this wording has to equal
            // the error FlatDocument gives for the same text.
            error = std::string("malformed JSON: ") + parseError.what();
            return std::optional<nlohmann::ordered_json>();
        }
    });
    // An error in the first line has no newline before it and is found by starts_with; one in a
    // later line is found by the search. An empty transcript counts as a value.
    const bool value = !flat.starts_with("error: ") && flat.find("\nerror: ") == std::string::npos;
    return {value, flat == tree ? "" : "flat rows\n" + flat + "tree rows\n" + tree};
}

// One table with its row type hidden behind two plain function pointers, so that tables of
// different records fit in a single array.
struct Table {
    const char* name;
    Format format;
    Ending (*read)(const TableReader&, const std::string&);
    Ending (*agree)(const std::string&, Format);
};

// Picks both functions for Row at compile time: Of<Food>("BarData/food", Format::Lines) stores
// &ReadTable<Food> and &FlatAgreesWithTree<Food>. The values must follow the order of Table's
// fields.
template <class Row> constexpr Table Of(const char* name, Format format) {
    return {name, format, &ReadTable<Row>, &FlatAgreesWithTree<Row>};
}

// Every table the game reads, in its format, with the record of its rows.
const Table kTables[] = {
    Of<BackMsg::Code>("code_English", Format::Lines),
    Of<BackMsg::Code>("code_Chinese", Format::Lines),
    Of<Language>("language_English", Format::Lines),
    Of<Language>("language_Chinese", Format::Lines),
    Of<Language>("language_French", Format::Lines),
    Of<Country>("language", Format::Lines),
    Of<Global>("global", Format::Lines),
    Of<Pay>("total_pay", Format::Lines),
    Of<Sign>("sign_in", Format::Lines),
    Of<LikeReward>("likedrewad", Format::Lines),
    Of<GreenSign>("firstsign_in", Format::Lines),
    Of<LoadingTip>("tips", Format::Lines),
    Of<BodyJsonObject>("total_zereziv", Format::Lines),
    Of<RoomJsonObject>("total_room", Format::Lines),
    Of<ColorJsonObject>("total_color", Format::Lines),
    Of<SuitJsonObject>("total_suit", Format::Array),
    Of<UnlockGrid>("bag_unlock", Format::Array),
    Of<SpecialSuit>("specialsuit", Format::Array),
    Of<RoomJsonObject>("RoomSaveInit", Format::Array),
    Of<Facility>("BarData/facility", Format::Lines),
    Of<Food>("BarData/food", Format::Lines),
    Of<Customer>("BarData/customer", Format::Lines),
    Of<Qam_LVObject>("Table/Wox_level", Format::Lines),
    Of<Qam_BallObject>("Table/Wox_ballBase", Format::Lines),
    Of<Qam_WeightObject>("Table/count", Format::Lines),
    Of<Language>("Table/language_English", Format::Lines),
    Of<Qam_Privilege>("Table/Wox_science", Format::Lines),
    Of<Qam_SigninObject>("Table/Wox_signIn", Format::Lines),
    Of<Qam_TurnObejct>("Table/turntable", Format::Lines),
    Of<Qam_TimePropObj>("Table/timeprops", Format::Lines),
    Of<Qam_AchieveObject>("Table/Wox_ach", Format::Lines),
    Of<Qam_Cat::GuideForm>("Table/Wox_guide", Format::Lines),
};

// Rows per golden table: every kind of row the tables hold, and a short text, since a table's time grows with
// its rows.
constexpr std::size_t kGoldenRows = 12;

// The name may hold a folder: "BarData/food" leads to BarData/food.txt under the resources folder.
// The result may be empty, so callers assert on it before use.
std::optional<std::string> ShippedText(const Table& table) {
    return engine::File::ReadAllText(
        (std::filesystem::path(ZZ_RESOURCES_DIR) / (std::string(table.name) + ".txt")).string());
}

// Shortens a shipped text to its first rows in a form that still suits its format: an array stays
// a closed array, and lines stay whole lines.
std::string FirstRows(const std::string& text, Format format) {
    if (format == Format::Array) {
        // The ordered type keeps each row's keys in the order of the file. The text is written
        // anew by dump, so the file's own spacing is not kept. A malformed text would throw here.
        auto rows = nlohmann::ordered_json::parse(text);
        if (rows.size() > kGoldenRows) {
            rows.erase(rows.begin() + kGoldenRows, rows.end());
        }
        return rows.dump();
    }
    std::size_t end = 0;
    // Each pass finds the next newline, starting just past the previous one. The count runs from 0
    // through 12, so 13 lines are kept, the last with its newline. A text with fewer newlines
    // reaches npos, which stops the loop, and is returned whole.
    for (std::size_t lines = 0; lines <= kGoldenRows && end != std::string::npos; ++lines) {
        end = text.find('\n', end == 0 ? 0 : end + 1);
    }
    return end == std::string::npos ? text : text.substr(0, end + 1);
}

// Each input is parsed and mapped twice and every row written out, so a tenth of the inputs keeps the shard
// as short as the reader's own.
constexpr int kAgreementInputsPerShard = kInputsPerShard / 10;

class TableFuzzTest : public ::testing::TestWithParam<int> {};

TEST_P(TableFuzzTest, EveryShippedTableEndsInRowsOrReportedRowsOnMutatedTables) {
    // Rows left out of mutated tables log errors, so the echo is off while the shard runs; the
    // counts ReadTable depends on still go up. The setting is global and is switched back on at
    // the end.
    engine::Debug::SetEchoToStderr(false);
    engine::testing::TempFolder folder{"table-fuzz"};
    engine::Resources resources{folder.path()};
    std::vector<Golden> goldens;
    std::vector<TableReader> readers;
    for (const Table& table : kTables) {
        const auto text = ShippedText(table);
        ASSERT_TRUE(text) << table.name;
        goldens.push_back({table.name, FirstRows(*text, table.format)});
        readers.emplace_back(resources, table.name, table.format);
        // The complete shipped text is read here, not the shortened golden. A row left out at this
        // point is a mismatch between table and record, found before any mutation is made.
        ASSERT_TRUE(table.read(readers.back(), *text).value) << table.name << " reads whole as shipped";
    }
    RunShard(
        "tables", 16002, GetParam(), goldens,
        [](Mutator& mutator, const std::string& text) {
            // Tables in array form were written by dump and so begin with a bracket; they get the
            // general mutations, while line tables get those of Mutator::Table.
            return text.starts_with('[') ? mutator.Hostile(text) : mutator.Table(text);
        },
        [&](std::size_t index, const std::string& text) {
            // The index is that of the golden the text was made from, and it picks the matching
            // reader and record type.
            return kTables[index].read(readers[index], text);
        });
    engine::Debug::ClearJournal();
    engine::Debug::SetEchoToStderr(true);
}

// No reader is built here: Transcript splits lines through the static LineRows and parses with the
// function it is given. That is why the table's format has to be passed along with the text.
TEST_P(TableFuzzTest, TheFlatReadingOfMutatedTablesMapsAsTheTreeDoes) {
    std::vector<Golden> goldens;
    for (const Table& table : kTables) {
        const auto text = ShippedText(table);
        ASSERT_TRUE(text) << table.name;
        goldens.push_back({table.name, FirstRows(*text, table.format)});
    }
    RunShard(
        "flat tables", 16003, GetParam(), goldens,
        [](Mutator& mutator, const std::string& text) {
            return text.starts_with('[') ? mutator.Hostile(text) : mutator.Table(text);
        },
        [](std::size_t index, const std::string& text) {
            return kTables[index].agree(text, kTables[index].format);
        },
        kAgreementInputsPerShard);
}

// Range leaves out its upper end, so the shards are 0 to kShards - 1, and each one runs both
// tests.
INSTANTIATE_TEST_SUITE_P(Shards, TableFuzzTest, ::testing::Range(0, kShards));

} // namespace
} // namespace zereziv::fuzz
