/*
 * Tests the test suite's own table reader, first on small texts and then on the packaged tables.
 * The split test calls the static LineRows directly, while the other two share the tables that
 * GameTables::Packaged reads once. Problems arrive as finished strings, so one test only has to
 * print them, and the last test catches tables that read without a problem yet hold no rows.
 */
#include "tests/resources/GameTables.h"
#include "tests/resources/TableReader.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace {

using resourcestest::GameTables;
using resourcestest::TableReader;

TEST(TableFormatTest, LineRowsFollowTheGamesSplit) {
    struct Case {
        const char* what;
        std::string_view text;
        std::vector<std::string_view> rows;
    };
    const Case cases[] = {
        {"header and two rows ending with a line feed",
         "head\n{\"a\":1}\n{\"a\":2}\n",
         {"{\"a\":1}", "{\"a\":2}"}},
        {"without the final line feed the last row is lost", "head\n{\"a\":1}\n{\"a\":2}", {"{\"a\":1}"}},
        {"a header alone has no rows", "head\n", {}},
        {"an empty text has no rows", "", {}},
        {"a carriage return stays in its row", "head\r\n{\"a\":1}\r\n", {"{\"a\":1}\r"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Views compare by content, so the expected rows need not point into the text. For
        // "head\n" the pieces are "head" and an empty one; the first and last are dropped, which
        // leaves no rows.
        EXPECT_EQ(TableReader::LineRows(c.text), c.rows);
    }
}

TEST(TableFormatTest, EveryPackagedRowReadsWithExactlyItsRecordsKeys) {
    const auto& problems = GameTables::Packaged().problems;
    // All problems are joined into one message, so a single run shows the complete list.
    std::string listed;
    for (const auto& problem : problems) {
        listed += problem + "\n";
    }
    EXPECT_TRUE(problems.empty()) << listed;
}

// An empty line table passes the layout check without a problem, which is why the row counts are
// tested separately.
TEST(TableFormatTest, EveryTableHasRows) {
    const auto& tables = GameTables::Packaged();
    struct Case {
        const char* table;
        std::size_t rows;
    };
    const Case cases[] = {
        {"language", tables.countries.size()},
        {"global", tables.globals.size()},
        {"total_pay", tables.pays.size()},
        {"sign_in", tables.signs.size()},
        {"likedrewad", tables.likeRewards.size()},
        {"firstsign_in", tables.greenSigns.size()},
        {"tips", tables.tips.size()},
        {"total_zereziv", tables.bodies.size()},
        {"total_room", tables.rooms.size()},
        {"total_suit", tables.suits.size()},
        {"bag_unlock", tables.grids.size()},
        {"specialsuit", tables.specialSuits.size()},
        {"total_color", tables.colors.size()},
        {"RoomSaveInit", tables.defaultRoom.size()},
    };
    for (const auto& c : cases) {
        EXPECT_GT(c.rows, 0u) << c.table;
    }
    for (const auto& [language, rows] : tables.texts) {
        EXPECT_FALSE(rows.empty()) << "language_" << language;
    }
    for (const auto& [language, rows] : tables.codes) {
        EXPECT_FALSE(rows.empty()) << "code_" << language;
    }
}

} // namespace
