#include "ServerHarness.h"
#include "TempFolder.h"

#include "server/Content.h"
#include "server/Sha256.h"
#include "server/StartupError.h"
#include "server/TableText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace zereziv::server::test {
namespace {

const std::string kLanguage = "country language Nationalflag area\n"
                              R"({"country":"France","language":"French","Nationalflag":"fr","area":"fr"})"
                              "\n";
const std::string kSlots =
    R"([{"id":1,"type":0,"costType":0,"costNum":0},{"id":1,"type":1,"costType":1,"costNum":5}])";

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ContentTest, ReadsTheFixtureTablesAndTheirDigests) {
    Content content = Content::Load(ContentFolder());
    EXPECT_TRUE(content.IsCountry("France"));
    EXPECT_TRUE(content.IsCountry("United States"));
    EXPECT_FALSE(content.IsCountry("france"));
    EXPECT_FALSE(content.IsCountry("Unknown"));
    ASSERT_EQ(content.Files().size(), 2u);
    for (const auto& file : content.Files()) {
        EXPECT_EQ(file.sha256, Sha256::Hex(Sha256::Of(FileText(file.file)))) << file.table;
    }
}

TEST(ContentTest, FindsTablesByNameWhateverTheirExtensionAndCase) {
    TempFolder folder;
    folder.Write("Language.txt", kLanguage);
    folder.Write("bag_unlock.json", kSlots);
    EXPECT_TRUE(Content::Load(folder.path()).IsCountry("France"));
}

struct BadContentCase {
    const char* name;
    std::string language;
    std::string slots;
    const char* reason;
};

class ContentRefused : public ::testing::TestWithParam<BadContentCase> {};

TEST_P(ContentRefused, NamesTheTableAndTheRule) {
    TempFolder folder;
    const auto& c = GetParam();
    if (!c.language.empty()) {
        folder.Write("language.txt", c.language);
    }
    if (!c.slots.empty()) {
        folder.Write("bag_unlock.txt", c.slots);
    }
    try {
        Content::Load(folder.path());
        FAIL() << "accepted";
    } catch (const StartupError& error) {
        EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
}

std::string Slot(int id, int type, int costType) {
    return "{\"id\":" + std::to_string(id) + ",\"type\":" + std::to_string(type) +
           ",\"costType\":" + std::to_string(costType) + ",\"costNum\":10}";
}

std::string Slots(std::initializer_list<std::string> rows) {
    std::string text = "[";
    for (const auto& row : rows) {
        text += (text.size() > 1 ? "," : "") + row;
    }
    return text + "]";
}

INSTANTIATE_TEST_SUITE_P(
    Tables, ContentRefused,
    ::testing::Values(
        BadContentCase{"no_language_table", "", kSlots, "table \"language\" is missing"},
        BadContentCase{"no_slot_table", kLanguage, "", "table \"bag_unlock\" is missing"},
        BadContentCase{"row_not_json", kLanguage + "{\"country\":\n", kSlots,
                       "table \"language\" line 3: malformed"},
        BadContentCase{"row_not_object", kLanguage + "[1]\n", kSlots,
                       "table \"language\" line 3: expected object"},
        BadContentCase{"field_of_wrong_type", kLanguage + "{\"country\":5}\n", kSlots,
                       "table \"language\" line 3: country: expected string"},
        BadContentCase{"country_twice", kLanguage + kLanguage.substr(kLanguage.find('\n') + 1), kSlots,
                       "country \"France\" is listed twice"},
        BadContentCase{"slots_not_array", kLanguage, "{}", "table \"bag_unlock\": expected a JSON array"},
        BadContentCase{"slot_row_wrong_type", kLanguage, R"([{"id":"1","type":0,"costType":0,"costNum":0}])",
                       "table \"bag_unlock\" row 0: id: expected int16"},
        BadContentCase{"slot_gap", kLanguage, Slots({Slot(1, 0, 0), Slot(3, 0, 0), Slot(1, 1, 0)}),
                       "slot 3 of type 0 breaks the order"},
        BadContentCase{"slots_from_two", kLanguage, Slots({Slot(2, 0, 0), Slot(1, 1, 0)}),
                       "slot 2 of type 0 breaks the order"},
        BadContentCase{"slot_twice", kLanguage, Slots({Slot(1, 0, 0), Slot(1, 0, 0), Slot(1, 1, 0)}),
                       "slot 1 of type 0 breaks the order"},
        // The client compares a ticket price against gold.
        BadContentCase{"slot_for_tickets", kLanguage, Slots({Slot(1, 0, 4), Slot(1, 1, 0)}),
                       "slot 1 of type 0 has cost type 4"},
        BadContentCase{"room_slot_for_outfit_video", kLanguage, Slots({Slot(1, 0, 2), Slot(1, 1, 2)}),
                       "slot 1 of type 1 has cost type 2"},
        BadContentCase{"outfit_slot_for_room_video", kLanguage, Slots({Slot(1, 0, 3), Slot(1, 1, 3)}),
                       "slot 1 of type 0 has cost type 3"},
        BadContentCase{"slot_of_third_kind", kLanguage, Slots({Slot(1, 0, 0), Slot(1, 2, 0)}),
                       "slot 1 has type 2"},
        BadContentCase{"no_room_slots", kLanguage, Slots({Slot(1, 0, 0)}), "type 1 has 0 slots"},
        BadContentCase{"eleven_slots", kLanguage,
                       Slots({Slot(1, 0, 0), Slot(2, 0, 0), Slot(3, 0, 0), Slot(4, 0, 0), Slot(5, 0, 0),
                              Slot(6, 0, 0), Slot(7, 0, 0), Slot(8, 0, 0), Slot(9, 0, 0), Slot(10, 0, 0),
                              Slot(11, 0, 0), Slot(1, 1, 0)}),
                       "type 0 has 11 slots"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ContentTest, AMissingFolderIsRefused) {
    EXPECT_THROW(Content::Load(ContentFolder() / "absent"), StartupError);
}

TEST(TableTextTest, RowsAreThePiecesBetweenTheHeaderAndTheLast) {
    struct Case {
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
