/*
 * Checks how TableReader turns text assets into rows, for tables with one JSON object per line and
 * for tables that are one JSON array. A test writes a file to a temporary resource folder, loads
 * it through the reader, and lets a callback put each parsed row into a store. Rows that cannot be
 * read or that repeat a key are left out with one error naming the table, the place and the cause,
 * and the reading goes on. The journal of the debug log is shared by the whole process, so the
 * fixture clears it before a test compares errors.
 */
#include "core/TableReader.h"
#include "engine/core/Debug.h"
#include "engine/io/resources/Resources.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "zereziv/records/Language.h"
#include "zereziv/records/UnlockGrid.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Debug;
using engine::LogLevel;
using zereziv::Language;
using zereziv::TableReader;
using zereziv::UnlockGrid;

using Texts = std::map<int, std::string>;

// Binary mode keeps the line ends as given, which matters to the carriage return case. The stream
// closes at the end of the function, so the text is on disk before a test loads it.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

// Errors in the order they were logged. The line that reports a finished load is not an error, so
// it does not disturb the exact comparisons.
std::vector<std::string> Errors() {
    std::vector<std::string> errors;
    for (const auto& entry : Debug::Journal()) {
        if (entry.level == LogLevel::Error) {
            errors.push_back(entry.text);
        }
    }
    return errors;
}

class TableReaderTest : public ::testing::Test {
protected:
    // The errors these tests provoke are expected, so they are kept off the console; TearDown
    // turns the echo on again because the setting is global.
    void SetUp() override {
        Debug::ClearJournal();
        Debug::SetEchoToStderr(false);
    }
    void TearDown() override { Debug::SetEchoToStderr(true); }

    // Reads a display-text table from the resource folder into a store keyed by text number.
    Texts ReadTexts(const std::string& table, TableReader::Format format) {
        Texts texts;
        const TableReader reader(resources, table, format);
        // The callback returns whether the row went into the store. Add refuses a repeated key, so
        // the first row with a key stays.
        reader.Fill<Language>(reader.Load(), [&](const TableReader::Entry<Language>& row) {
            return reader.Add(texts, row, row.value.Number, row.value.text);
        });
        return texts;
    }

    // Declared before resources, whose initialiser reads the folder's path; members are built in
    // this order.
    engine::testing::TempFolder folder{"tables"};
    engine::Resources resources{folder.path()};
};

TEST_F(TableReaderTest, LineTablesSkipTheHeaderAndTheLastPiece) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::pair<std::string, std::size_t>> pieces;
        Texts rows;
    };
    // The text is cut at line feeds and the first and last pieces are dropped. "head\nA\nB\n"
    // gives head, A, B and an empty piece, which leaves A and B; without the final line feed the
    // last piece is B itself, so B is lost, and no error is logged for it.
    const Case cases[] = {
        {"a header and two rows ending with a line feed",
         "Number,text\n{\"Number\":1,\"text\":\"a\"}\n{\"Number\":2,\"text\":\"b\"}\n",
         {{"{\"Number\":1,\"text\":\"a\"}", 2}, {"{\"Number\":2,\"text\":\"b\"}", 3}},
         {{1, "a"}, {2, "b"}}},
        {"without the final line feed the last row is lost",
         "Number,text\n{\"Number\":1,\"text\":\"a\"}\n{\"Number\":2,\"text\":\"b\"}",
         {{"{\"Number\":1,\"text\":\"a\"}", 2}},
         {{1, "a"}}},
        {"a carriage return stays in its row, which still reads",
         "Number,text\r\n{\"Number\":1,\"text\":\"a\"}\r\n{\"Number\":2,\"text\":\"b\"}\r\n",
         {{"{\"Number\":1,\"text\":\"a\"}\r", 2}, {"{\"Number\":2,\"text\":\"b\"}\r", 3}},
         {{1, "a"}, {2, "b"}}},
        {"the first line is never a row, even when it is one",
         "{\"Number\":1,\"text\":\"a\"}\n{\"Number\":2,\"text\":\"b\"}\n",
         {{"{\"Number\":2,\"text\":\"b\"}", 2}},
         {{2, "b"}}},
        {"a header alone", "Number,text\n", {}, {}},
        {"an empty text", "", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<std::string, std::size_t>> pieces;
        for (const auto& piece : TableReader::LineRows(c.text)) {
            pieces.emplace_back(std::string(piece.text), piece.line);
        }
        EXPECT_EQ(pieces, c.pieces);
        WriteFile(folder.path() / "texts.txt", c.text);
        // Each case reuses the same file name, so the asset loaded for the previous case is
        // released before the new text is read.
        resources.UnloadUnusedAssets();
        EXPECT_EQ(ReadTexts("texts", TableReader::Format::Lines), c.rows);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(TableReaderTest, BadRowsAreReportedWithTheirPlaceAndKeyAndLeftOut) {
    struct Case {
        const char* what;
        TableReader::Format format;
        std::string text;
        Texts rows;
        std::vector<std::string> errors;
    };
    // Places count from 1 in both formats: file lines in a line table, elements in an array table.
    // The object with a null number and no text is not an error; it reads as the defaults 0 and
    // "". When key 1 or 5 comes twice, the first text remains.
    const Case cases[] = {
        {"line table",
         TableReader::Format::Lines,
         "Number,text\n"
         "{\"Number\":1,\"text\":\"first\"}\n"
         "{\"Number\":\"two\",\"text\":\"x\"}\n"
         "{\"Number\":1,\"text\":\"again\"}\n"
         "{\"Number\":3,\"text\":7}\n"
         "[1]\n"
         "{\"Number\":4,\"text\":\"fourth\"}\n",
         {{1, "first"}, {4, "fourth"}},
         {"Table \"bad\" line 3: key \"Number\": expected int32; the row is left out",
          "Table \"bad\" line 4: repeated key 1; the row is left out",
          "Table \"bad\" line 5: key \"text\": expected string; the row is left out",
          "Table \"bad\" line 6: expected object; the row is left out"}},
        {"array table",
         TableReader::Format::Array,
         "[{\"Number\":5,\"text\":\"five\"},{\"Number\":5,\"text\":\"again\"},{\"Number\":null},\"six\"]",
         {{5, "five"}, {0, ""}},
         {"Table \"bad\" element 2: repeated key 5; the row is left out",
          "Table \"bad\" element 4: expected object; the row is left out"}},
        {"an array table that is not an array",
         TableReader::Format::Array,
         "{\"Number\":5,\"text\":\"five\"}",
         {},
         {"Table \"bad\": expected a JSON array; no rows are read"}},
        {"a missing table",
         TableReader::Format::Lines,
         "",
         {},
         {"Table \"bad\" is missing; the load goes on without it"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Debug::ClearJournal();
        // An empty text in a case means no file at all, so the file of the case before has to go
        // first, or the missing table would be found.
        std::filesystem::remove(folder.path() / "bad.txt");
        if (!c.text.empty()) {
            WriteFile(folder.path() / "bad.txt", c.text);
        }
        resources.UnloadUnusedAssets();
        EXPECT_EQ(ReadTexts("bad", c.format), c.rows);
        EXPECT_EQ(Errors(), c.errors);
    }
}

TEST_F(TableReaderTest, MalformedJsonIsReportedWithItsLine) {
    WriteFile(folder.path() / "broken.txt", "Number,text\n{\"Number\":1,\n{\"Number\":2,\"text\":\"b\"}\n");
    EXPECT_EQ(ReadTexts("broken", TableReader::Format::Lines), (Texts{{2, "b"}}));
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 tests for a prefix. Start and end of the message are
    // pinned, while the parser's own wording between them is left free.
    EXPECT_EQ(errors[0].rfind("Table \"broken\" line 2: malformed JSON", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find("; the row is left out"), std::string::npos) << errors[0];
}

TEST_F(TableReaderTest, RepeatedTextKeysAreQuotedAndEnumsMapAsNumbers) {
    WriteFile(folder.path() / "grids.txt", "[{\"id\":1,\"type\":0,\"costType\":1,\"costNum\":0},{\"id\":2,"
                                           "\"type\":1,\"costType\":3,\"costNum\":1}]");
    const TableReader grids(resources, "grids", TableReader::Format::Array);
    std::vector<UnlockGrid> rows;
    // Fill returns how many rows the callback accepted, here both.
    EXPECT_EQ(grids.Fill<UnlockGrid>(grids.Load(),
                                     [&](const TableReader::Entry<UnlockGrid>& row) {
                                         rows.push_back(row.value);
                                         return true;
                                     }),
              2u);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].type, zereziv::ZerezivObj::Room);
    EXPECT_EQ(rows[1].costType, zereziv::CoinType::RoomAds);
    EXPECT_EQ(rows[1].costNum, 1);

    WriteFile(folder.path() / "names.txt",
              "head\n{\"Number\":1,\"text\":\"x\"}\n{\"Number\":2,\"text\":\"x\"}\n");
    const TableReader names(resources, "names", TableReader::Format::Lines);
    // Keyed by text this time, so the repeated key is a string and appears in quotes in the error,
    // where the integer keys above appear bare.
    std::map<std::string, int> byText;
    names.Fill<Language>(names.Load(), [&](const TableReader::Entry<Language>& row) {
        return names.Add(byText, row, row.value.text, row.value.Number);
    });
    EXPECT_EQ(byText, (std::map<std::string, int>{{"x", 1}}));
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"Table \"names\" line 3: repeated key \"x\"; the row is left out"});
}

// Two rows are read but the second repeats key 1, so the count is 1: it tells what was stored, not
// what was parsed. The line is logged last, after the error for the repeated row.
TEST_F(TableReaderTest, EachLoadLogsTheRowsThatWentIn) {
    WriteFile(folder.path() / "texts.txt",
              "head\n{\"Number\":1,\"text\":\"a\"}\n{\"Number\":1,\"text\":\"b\"}\n");
    ReadTexts("texts", TableReader::Format::Lines);
    ASSERT_FALSE(Debug::Journal().empty());
    EXPECT_EQ(Debug::Journal().back().text, "Table \"texts\" loaded: 1 rows");
}

// A full test world is needed here, because the request finishes when a frame runs and not when it
// is made.
TEST(TableReaderAsyncTest, AnAsynchronousLoadCompletesInTheNextFrame) {
    engine::testing::TempFolder folder{"tables"};
    WriteFile(folder.path() / "texts.txt", "head\n{\"Number\":7,\"text\":\"seven\"}\n");
    engine::testing::TestWorldOptions options;
    options.resourceRoot = folder.path();
    engine::testing::TestWorld world(options);
    const TableReader present(world.world().resources(), "texts", TableReader::Format::Lines);
    const TableReader absent(world.world().resources(), "nothing", TableReader::Format::Lines);
    EXPECT_TRUE(present.Exists());
    EXPECT_FALSE(absent.Exists());
    auto found = present.LoadAsync();
    auto missing = absent.LoadAsync();
    EXPECT_FALSE(found->IsDone());
    world.Step();
    ASSERT_TRUE(found->IsDone());
    // A request for a missing table also completes, with a null asset, so waiting code has to
    // check the asset and not just whether the request is done.
    ASSERT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->asset(), nullptr);
    ASSERT_NE(found->asset(), nullptr);
    // Read parses text that is already loaded and returns the rows with their places, without a
    // store and its check for repeated keys.
    const auto rows = present.Read<Language>(found->asset()->text());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value.text, "seven");
    EXPECT_EQ(rows[0].place, 2u);
}

} // namespace
