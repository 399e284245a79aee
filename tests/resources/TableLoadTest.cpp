/*
 * Checks the packaged tables from two sides: the game's own load must log no error and a positive
 * row count for each expected table, and the raw text of each table must have the layout and keys
 * its record type asks for. The first test only inspects the finished PackagedTables. The second
 * lets RawTables open the tables again, parse their rows and hand them to CollectKeyProblems.
 * Problems pile up as text and are asserted once at the end, so one run reports them all.
 */
#include "core/TableReader.h"
#include "engine/io/json/Json.h"
#include "engine/io/resources/Resources.h"
#include "net/messages/BackMsgCode.h"
#include "tests/resources/PackagedTables.h"
#include "tests/resources/RecordKeys.h"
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

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace resourcestest;
using zereziv::TableReader;

// Puts each line on a row of its own for a failure message; the text is built only when the
// expectation fails.
std::string Listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line + "\n";
    }
    return text;
}

TEST(TableLoadTest, TheGamesLoadReadsEveryPackagedTableWithoutAnError) {
    const auto& tables = PackagedTables::Get();
    // Repeated keys, malformed rows and missing tables are each an error line of the load.
    EXPECT_TRUE(tables.errors.empty()) << Listed(tables.errors);
    // Zero would mean that the load did not finish within the frames Load allows, and more than
    // one that it was announced repeatedly.
    EXPECT_EQ(tables.dataLoadedBroadcasts, 1);
    // These names are fixed, so a table whose file is gone still fails the test. English is listed
    // by hand for the same reason: the loops below add only the languages found in the folder.
    std::vector<std::string> names = {"code_English", "language_English", "language",    "global",
                                      "total_pay",    "sign_in",          "likedrewad",  "firstsign_in",
                                      "tips",         "total_zereziv",    "total_room",  "total_suit",
                                      "bag_unlock",   "specialsuit",      "total_color", "RoomSaveInit"};
    for (const auto& language : Suffixes("language_")) {
        names.push_back("language_" + language);
    }
    for (const auto& language : Suffixes("code_")) {
        names.push_back("code_" + language);
    }
    for (const auto& name : names) {
        const auto found = tables.loaded.find(name);
        // Stops the test before the next line reads through an end iterator.
        ASSERT_NE(found, tables.loaded.end()) << name << " was not loaded";
        EXPECT_GT(found->second, 0u) << name << " has no rows";
    }
}

// The reader keeps defaults for missing keys and ignores unknown ones, so a misspelt key would read as a
// zero without a word; and a line table's layout decides which lines are rows at all.
class RawTables {
public:
    // Row supplies the expected keys and format decides how the text is cut into rows, so both
    // must match the table. A problem is noted and not thrown, which lets the caller go on with
    // the next table.
    template <class Row> void Check(const std::string& table, TableReader::Format format) {
        const auto asset = resources_.Load<engine::TextAsset>(table);
        if (!asset) {
            problems_.push_back(table + ": missing");
            return;
        }
        const std::string& text = asset->text();
        if (format == TableReader::Format::Array) {
            nlohmann::ordered_json tree;
            std::string error;
            if (!engine::json::ParseText(text, tree, error) || !tree.is_array()) {
                problems_.push_back(table + ": not a JSON array");
                return;
            }
            for (std::size_t index = 0; index < tree.size(); ++index) {
                // Elements are counted from 1 in the messages, so index 0 is reported as "element
                // 1".
                CollectKeyProblems<Row>(tree[index], table + " element " + std::to_string(index + 1),
                                        problems_);
            }
            // Arrays end here, as the line feed and header rules below apply to line tables only.
            return;
        }
        // None of the layout checks from here on returns, so one table can report several problems
        // and its rows are still examined.
        if (text.empty() || text.back() != '\n') {
            problems_.push_back(table + ": does not end with a line feed, so its last row is lost");
        }
        if (text.find('\r') != std::string::npos) {
            problems_.push_back(table + ": holds a carriage return");
        }
        nlohmann::ordered_json header;
        std::string error;
        // The first line is expected to be something other than a JSON object, such as plain
        // column names. If it parses as an object, a real row sits where LineRows skips it.
        // Without any line feed, substr takes the whole text as the first line.
        if (engine::json::ParseText(text.substr(0, text.find('\n')), header, error) && header.is_object()) {
            problems_.push_back(table + ": its first line is a row, but the first line is never read");
        }
        for (const auto& piece : TableReader::LineRows(text)) {
            nlohmann::ordered_json row;
            // A line that does not parse is passed over here, because malformed rows already show
            // up as error lines in the load test.
            if (engine::json::ParseText(piece.text, row, error)) {
                CollectKeyProblems<Row>(row, table + " line " + std::to_string(piece.line), problems_);
            }
        }
    }

    const std::vector<std::string>& problems() const { return problems_; }

private:
    // Opens the resource folder on its own, so these checks do not depend on a test world or on
    // what the game has loaded.
    engine::Resources resources_{ZZ_RESOURCES_DIR};
    // Grows over all calls of Check, so one object has to serve every table that is to be judged
    // together.
    std::vector<std::string> problems_;
};

TEST(TableLoadTest, EveryRowHoldsExactlyTheKeysOfItsRecordAndEveryLineTableItsHeader) {
    using Format = TableReader::Format;
    // Each call pairs a table with its record type and layout, and a new table needs its own line
    // here to be covered. RoomJsonObject appears twice: total_room holds it as lines, RoomSaveInit
    // as an array.
    RawTables raw;
    for (const auto& language : Suffixes("language_")) {
        raw.Check<zereziv::Language>("language_" + language, Format::Lines);
    }
    for (const auto& language : Suffixes("code_")) {
        raw.Check<zereziv::BackMsg::Code>("code_" + language, Format::Lines);
    }
    raw.Check<zereziv::Country>("language", Format::Lines);
    raw.Check<zereziv::Global>("global", Format::Lines);
    raw.Check<zereziv::Pay>("total_pay", Format::Lines);
    raw.Check<zereziv::Sign>("sign_in", Format::Lines);
    raw.Check<zereziv::LikeReward>("likedrewad", Format::Lines);
    raw.Check<zereziv::GreenSign>("firstsign_in", Format::Lines);
    raw.Check<zereziv::LoadingTip>("tips", Format::Lines);
    raw.Check<zereziv::BodyJsonObject>("total_zereziv", Format::Lines);
    raw.Check<zereziv::RoomJsonObject>("total_room", Format::Lines);
    raw.Check<zereziv::ColorJsonObject>("total_color", Format::Lines);
    raw.Check<zereziv::SuitJsonObject>("total_suit", Format::Array);
    raw.Check<zereziv::UnlockGrid>("bag_unlock", Format::Array);
    raw.Check<zereziv::SpecialSuit>("specialsuit", Format::Array);
    raw.Check<zereziv::RoomJsonObject>("RoomSaveInit", Format::Array);
    EXPECT_TRUE(raw.problems().empty()) << Listed(raw.problems());
}

} // namespace
