/*
 * Loads the fixture tables and checks lookups and digests, both from Content directly and as lines
 * in a running server's log. The refusal cases each spoil one file in a temporary copy of the
 * fixtures, then run Content::Load and ConfigCheck::Against with the default Config, expecting a
 * StartupError that names the fault. Many cases replace exact pieces of fixture text, so editing a
 * fixture table may mean editing its cases here. The last test checks how TableText splits text
 * into rows.
 */
#include "ServerHarness.h"
#include "TempFolder.h"

#include "server/ConfigCheck.h"
#include "server/Content.h"
#include "server/Sha256.h"
#include "server/StartupError.h"
#include "server/TableText.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace zereziv::server::test {
namespace {

// Binary mode keeps the bytes as they are on disk, line endings included, so a digest of the
// result is a digest of the file. A file that cannot be opened gives an empty string rather than
// an error.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ContentTest, ReadsTheFixtureTablesAndTheirDigests) {
    Content content = Content::Load(ContentFolder());
    EXPECT_TRUE(content.IsCountry("France"));
    // Country names match by exact case.
    EXPECT_FALSE(content.IsCountry("france"));
    EXPECT_FALSE(content.IsCountry("Unknown"));
    EXPECT_TRUE(content.IsHead("head_02"));
    EXPECT_FALSE(content.IsHead("head_99"));
    EXPECT_EQ(content.globals().advertisingGold, (std::vector<std::int32_t>{100, 150, 200}));
    EXPECT_EQ(content.globals().exchange[1].diamond, 50);
    EXPECT_EQ(content.globals().exchange[1].amount, 6000);
    EXPECT_EQ(content.SlotCount(0), 3);
    EXPECT_EQ(content.SignDay(7).rewardNum, 30);
    EXPECT_EQ(content.FindSuit(10)->group.itemId.size(), 10u);
    EXPECT_EQ(content.Facilities().front().id, 101);
    // Gathered in a set so that the order in which Content lists its files does not matter.
    std::set<std::string> tables;
    for (const auto& file : content.Files()) {
        tables.insert(file.table);
        EXPECT_EQ(file.sha256, Sha256::Hex(Sha256::Of(FileText(file.file)))) << file.table;
    }
    // Equality catches a table no longer read as well as one newly read. Names carry no extension
    // but keep their subfolder, as in "BarData/food".
    EXPECT_EQ(tables, (std::set<std::string>{
                          "language", "code_English", "bag_unlock", "global", "total_zereziv", "total_room",
                          "total_color", "total_suit", "specialsuit", "sign_in", "firstsign_in", "likedrewad",
                          "total_pay", "BarData/facility", "BarData/food", "BarData/customer"}));
}

// The game logs the digests of the same files, so a client and server reading different tables shows.
TEST(ContentTest, TheServerLogsTheDigestOfEveryTableItReads) {
    ServerHarness harness;
    std::string log;
    for (const auto& line : harness.server().log().Lines()) {
        // The line break added here lets the search below demand that the digest ends its log
        // line.
        log += line + "\n";
    }
    // Loaded a second time, apart from the server, to learn which tables and files the log must
    // mention.
    Content content = Content::Load(ContentFolder());
    for (const auto& file : content.Files()) {
        EXPECT_NE(log.find(fmt::format("content \"{}\" {} sha256 {}\n", file.table, file.file,
                                       Sha256::Hex(Sha256::Of(FileText(file.file))))),
                  std::string::npos)
            << file.table << "\n"
            << log;
    }
}

TEST(ContentTest, FindsTablesByNameWhateverTheirExtensionAndCase) {
    TempFolder folder;
    folder.CopyFrom(ContentFolder());
    // Changes the extension and the case of the first letter at once, in the copy, so the shared
    // fixtures stay as they are.
    std::filesystem::rename(folder.path() / "language.txt", folder.path() / "Language.json");
    EXPECT_TRUE(Content::Load(folder.path()).IsCountry("France"));
}

// A fixture copy with one file changed: its text replaced, one piece of it edited, or the file removed.
struct BadContentCase {
    // Used as the test's name suffix, so it must be unique among the cases and a valid identifier
    // part.
    const char* name;
    // Relative to the content folder, with its extension.
    std::string file;
    // The text to look for in the file; when it is empty, the whole file is overwritten with the
    // replacement.
    std::string from;
    std::string to;
    // Must occur somewhere in the error's message. It names the table, row or id where it can, so
    // that a refusal for some other fault does not pass the test.
    const char* reason;
};

constexpr const char* kWholeFile = "";
// A marker compared with the replacement text, so no case can use this same string as real file
// content.
constexpr const char* kRemove = "\x01";

class ContentRefused : public ::testing::TestWithParam<BadContentCase> {};

// Every case works on its own fresh copy, so the cases can run in any order without seeing each
// other's damage.
TEST_P(ContentRefused, NamesTheTableAndTheRule) {
    TempFolder folder;
    folder.CopyFrom(ContentFolder());
    const auto& c = GetParam();
    // Removal is tested first because a removing row may also have an empty search text; in the
    // other order the marker would be written into the file as its content.
    if (c.to == kRemove) {
        std::filesystem::remove(folder.path() / c.file);
    } else if (c.from.empty()) {
        folder.Write(c.file, c.to);
    } else {
        std::string text = folder.Read(c.file);
        auto at = text.find(c.from);
        // Stops the case when the fixture no longer holds the piece, since an unchanged copy would
        // test nothing. Only the first occurrence is replaced, so a piece that appears more than
        // once must be long enough to hit the intended row.
        ASSERT_NE(at, std::string::npos) << c.from;
        folder.Write(c.file, text.replace(at, c.from.size(), c.to));
    }
    try {
        Content content = Content::Load(folder.path());
        // Tables that load without complaint can still clash with the tuning, for example when a
        // wheel prize names an item the tables lack. Either call may throw; the reason tells which
        // rule refused.
        ConfigCheck::Against(Config{}, content);
        // Reached only when both calls accept the spoiled content.
        FAIL() << "accepted";
    } catch (const StartupError& error) {
        EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
}

// Builds one row of the slot table. The price is fixed at 10 because the cases vary only the id,
// the type and the cost type.
std::string Slot(int id, int type, int costType) {
    return "{\"id\":" + std::to_string(id) + ",\"type\":" + std::to_string(type) +
           ",\"costType\":" + std::to_string(costType) + ",\"costNum\":10}";
}

// Joins rows into a JSON array. The text is longer than its opening bracket only once a row has
// been added, so the first row gets no comma: rows A and B give [A,B], and no rows give [].
std::string Slots(std::initializer_list<std::string> rows) {
    std::string text = "[";
    for (const auto& row : rows) {
        text += (text.size() > 1 ? "," : "") + row;
    }
    return text + "]";
}

const std::string kFrance = R"({"country":"France","language":"French","Nationalflag":"fr","area":"fr"})";

// Each row should break one rule and leave the others intact. The slot cases therefore add a valid
// slot of type 1 unless its absence or its cost is the point. In "slot_gap", type 0 has ids 1 and
// 3, so 3 arrives where 2 is due. In "room_suit_item_unknown", item 1001 does exist in
// "total_zereziv", but a room suit's items are looked up in "total_room". In
// "start_table_not_a_table", type 7 becomes 6, just below the range 7 to 12.
INSTANTIATE_TEST_SUITE_P(
    Tables, ContentRefused,
    ::testing::Values(
        BadContentCase{"no_language_table", "language.txt", kWholeFile, kRemove,
                       "table \"language\" is missing"},
        BadContentCase{"no_global_table", "global.txt", kWholeFile, kRemove, "table \"global\" is missing"},
        BadContentCase{"no_facility_table", "BarData/facility.txt", kWholeFile, kRemove,
                       "table \"BarData/facility\" is missing"},
        BadContentCase{"row_not_json", "language.txt", kFrance,
                       "{\"country\":", "table \"language\" line 3: malformed"},
        BadContentCase{"row_not_object", "language.txt", kFrance, "[1]",
                       "table \"language\" line 3: expected object"},
        BadContentCase{"field_of_wrong_type", "language.txt", "\"France\",", "5,",
                       "table \"language\" line 3: country: expected string"},
        BadContentCase{"country_twice", "language.txt", "\"China\"", "\"France\"",
                       "country \"France\" is listed twice"},
        BadContentCase{"slots_not_array", "bag_unlock.txt", kWholeFile, "{}",
                       "table \"bag_unlock\": expected a JSON array"},
        BadContentCase{"slot_row_wrong_type", "bag_unlock.txt", kWholeFile,
                       R"([{"id":"1","type":0,"costType":0,"costNum":0}])",
                       "table \"bag_unlock\" row 0: id: expected int16"},
        BadContentCase{"slot_gap", "bag_unlock.txt", kWholeFile,
                       Slots({Slot(1, 0, 0), Slot(3, 0, 0), Slot(1, 1, 0)}),
                       "slot 3 of type 0 breaks the order"},
        BadContentCase{"slot_twice", "bag_unlock.txt", kWholeFile,
                       Slots({Slot(1, 0, 0), Slot(1, 0, 0), Slot(1, 1, 0)}),
                       "slot 1 of type 0 breaks the order"},
        // The client compares a ticket price against gold.
        BadContentCase{"slot_for_tickets", "bag_unlock.txt", kWholeFile,
                       Slots({Slot(1, 0, 4), Slot(1, 1, 0)}), "slot 1 of type 0 has cost type 4"},
        BadContentCase{"room_slot_for_outfit_video", "bag_unlock.txt", kWholeFile,
                       Slots({Slot(1, 0, 2), Slot(1, 1, 2)}), "slot 1 of type 1 has cost type 2"},
        BadContentCase{"slot_of_third_kind", "bag_unlock.txt", kWholeFile,
                       Slots({Slot(1, 0, 0), Slot(1, 2, 0)}), "slot 1 has type 2"},
        BadContentCase{"no_room_slots", "bag_unlock.txt", kWholeFile, Slots({Slot(1, 0, 0)}),
                       "type 1 has 0 slots"},
        BadContentCase{"eleven_slots", "bag_unlock.txt", kWholeFile,
                       Slots({Slot(1, 0, 0), Slot(2, 0, 0), Slot(3, 0, 0), Slot(4, 0, 0), Slot(5, 0, 0),
                              Slot(6, 0, 0), Slot(7, 0, 0), Slot(8, 0, 0), Slot(9, 0, 0), Slot(10, 0, 0),
                              Slot(11, 0, 0), Slot(1, 1, 0)}),
                       "type 0 has 11 slots"},
        BadContentCase{"code_without_text", "code_English.txt", "{\"Number\":42,", "{\"Number\":420,",
                       "table \"code_English\": code 42 has no text"},
        // A language's own code table replaces the English one whole, so it needs every code too.
        BadContentCase{"code_table_of_a_language_incomplete", "code_French.txt", kWholeFile,
                       "Number text\n{\"Number\":1,\"text\":\"x\"}\n",
                       "table \"code_French\": code 2 has no text"},
        BadContentCase{"global_missing", "global.txt", "\"signReward\"", "\"signBonus\"",
                       "key \"signReward\" is missing"},
        BadContentCase{"global_not_a_number", "global.txt", "\"param1\":\"100\"}", "\"param1\":\"1.5\"}",
                       "\"namePay\" is \"1.5\", not a whole number"},
        BadContentCase{"global_gold_steps", "global.txt", "100,150,200", "100,,200",
                       "\"advertisingGold\" is"},
        BadContentCase{"global_exchange_rate", "global.txt", "10#1000", "10", "\"exchange1\" is \"10\""},
        BadContentCase{"item_twice", "total_zereziv.txt", "\"zerezivID\":1002,", "\"zerezivID\":1001,",
                       "table \"total_zereziv\": id 1001 is listed twice"},
        BadContentCase{"suit_of_first_purchase_missing", "total_suit.json", "{\"packageId\":4,",
                       "{\"packageId\":40,", "suit 4, the first purchase's suit, is missing"},
        BadContentCase{"suit_of_rating_missing", "global.txt", "\"param1\":\"12\"", "\"param1\":\"77\"",
                       "suit 77, the suit of global \"commentGet\", is missing"},
        BadContentCase{"suit_item_unknown", "total_suit.json", "[7001,", "[17001,",
                       "suit 7 holds item 17001, which is not in \"total_zereziv\""},
        BadContentCase{"room_suit_item_unknown", "total_suit.json", "[201,", "[1001,",
                       "suit 11 holds item 1001, which is not in \"total_room\""},
        // The sign-in reply has no form for tickets.
        BadContentCase{"sign_in_tickets", "sign_in.txt", "{\"day\":2,\"rewardType\":0",
                       "{\"day\":2,\"rewardType\":2", "day 2 has reward type 2"},
        BadContentCase{"sign_in_day_missing", "sign_in.txt", "{\"day\":7,", "{\"day\":6,",
                       "day 6 is not one of"},
        BadContentCase{"first_week_item_unknown", "firstsign_in.txt", "\"signreward01\":1101",
                       "\"signreward01\":1", "day 1 gives item 1, which is not in \"total_zereziv\""},
        BadContentCase{"like_reward_type", "likedrewad.txt", "\"likedType2\":2,\"likedRewad2\":20",
                       "\"likedType2\":3,\"likedRewad2\":20", "reward type 3, not 0 to 2"},
        BadContentCase{"like_tiers_without_row", "likedrewad.txt", "{\"languageid\":60103",
                       "x{\"languageid\":60103", "table \"likedrewad\" line 4: malformed"},
        BadContentCase{"pay_type", "total_pay.txt",
                       "\"GPPayId\":\"4_diamond_680\",\"IOSPayId\":\"\",\"RMBPayId\":\"\","
                       "\"proName\":\"\",\"body\":\"\",\"type\":1",
                       "\"GPPayId\":\"4_diamond_680\",\"IOSPayId\":\"\",\"RMBPayId\":\"\",\"proName\":\"\","
                       "\"body\":\"\","
                       "\"type\":2",
                       "offer 4 has type 2"},
        BadContentCase{"facility_bonus_type", "BarData/facility.txt", "\"bonusType\":3,\"bonus\":10",
                       "\"bonusType\":4,\"bonus\":10", "facility 901 has type 9 and bonus type 4"},
        BadContentCase{"default_head_missing", "SoureImage/head/head_01.png", kWholeFile, kRemove,
                       "\"SoureImage/head/head_01\", the default avatar, is missing"},
        // Checks of the tuning against the tables.
        BadContentCase{"wheel_item_unknown", "total_zereziv.txt", "\"zerezivID\":1004,",
                       "\"zerezivID\":1999,", "\"wheel_prizes\" names item 1004"},
        BadContentCase{"start_facility_unknown", "BarData/facility.txt", "\"id\":301,", "\"id\":399,",
                       "\"cafe_start_facilities\" names facility 301"},
        BadContentCase{"start_table_not_a_table", "BarData/facility.txt", "\"type\":7,", "\"type\":6,",
                       "needs a table (type 7 to 12) in use"},
        BadContentCase{"start_food_unknown", "BarData/food.txt", "{\"id\":1,", "{\"id\":11,",
                       "\"cafe_start_foods\" names food 1"},
        BadContentCase{"tutorial_facility_too_dear", "BarData/facility.txt",
                       "\"price\":100,\"star\":2,\"unlock\":0", "\"price\":900,\"star\":2,\"unlock\":0",
                       "cannot buy facility 131"},
        // Without the stars of the facility bought first, the food stays locked.
        BadContentCase{"tutorial_food_locked", "BarData/food.txt", "\"price\":150,\"unlock\":5",
                       "\"price\":150,\"unlock\":7", "cannot buy food 4 after facility 131"}),
    [](const auto& param) { return std::string(param.param.name); });

// A wrong path must give the same StartupError as a bad table, not a raw filesystem exception.
TEST(ContentTest, AMissingFolderIsRefused) {
    EXPECT_THROW(Content::Load(ContentFolder() / "absent"), StartupError);
}

// Rows end at a line feed, and whatever follows the last one is dropped: "header\nA\nB" gives only
// A, while a closing line feed keeps B as well. A carriage return stays at the end of its row, and
// an empty line between others counts as an empty row. A text with only a header, or with nothing
// at all, gives no rows.
TEST(TableTextTest, RowsAreThePiecesBetweenTheHeaderAndTheLast) {
    struct Case {
        // A string literal, which outlives the loop, so views into it stay valid for the
        // comparison.
        const char* text;
        std::vector<std::string_view> rows;
    };
    for (const auto& c : {Case{"header\nA\nB\n", {"A", "B"}}, Case{"header\nA\nB", {"A"}},
                          Case{"header\r\nA\r\nB\r\n", {"A\r", "B\r"}}, Case{"header\n", {}}, Case{"", {}},
                          Case{"header\n\nA\n", {"", "A"}}}) {
        EXPECT_EQ(TableText::LineRows(c.text), c.rows) << c.text;
    }
}

} // namespace
} // namespace zereziv::server::test
