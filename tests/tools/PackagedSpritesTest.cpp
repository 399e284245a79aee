/*
 * Builds the set of sprite paths that the packaged tables should lead to, by rules written out
 * here, and checks that SpriteCatalog::Collect lists each of them. Rows parses a table without the
 * tool's own reader, so a mistake in that reader can't hide itself. Both sides are lowered before
 * they are compared, which makes the check blind to case. Paths that only the tool lists are not
 * an error.
 */
#include "tools/placeholder_art/SpriteCatalog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kResources = ZZ_RESOURCES_DIR;

// Changes only A to Z, whatever the locale; bytes of multi-byte characters pass through as they
// are.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

// The rows of a packaged table, read here without the tool: a line table's rows lie between its
// header and its last line feed; an array table is one JSON array.
std::vector<json> Rows(const std::string& table, bool array) {
    std::ifstream in(kResources / (table + ".txt"), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (array) {
        return json::parse(text).get<std::vector<json>>();
    }
    std::vector<json> rows;
    // In "h\nA\nB\n" the line feeds are at 1, 3 and 5: the first pass takes one character from 2,
    // "A", the second one from 4, "B", and the third finds no further line feed and stops. Text
    // after the last line feed is dropped, and a row that isn't valid JSON throws and fails the
    // test.
    std::size_t start = text.find('\n');
    while (start != std::string::npos) {
        const std::size_t end = text.find('\n', start + 1);
        if (end == std::string::npos) {
            break;
        }
        rows.push_back(json::parse(text.substr(start + 1, end - start - 1)));
        start = end;
    }
    return rows;
}

// Ids may be numbers or strings: 101 and "101" both give 101, whereas dump alone would keep the
// quotes of the string.
std::string Text(const json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

TEST(PackagedSprites, TheToolCoversEverySpritePathThePackagedTablesName) {
    // Where the game looks for each table's pictures: folder + field value + suffix, for the rows a test picks.
    struct PathRule {
        const char* table;
        bool array;
        const char* field;
        const char* folder;
        const char* suffix;
        bool (*applies)(const json& row);
    };
    // The unary plus turns a lambda without captures into the plain function pointer that PathRule
    // holds.
    const auto always = +[](const json&) { return true; };
    // A row without the field reads as -1 and so counts as not a cat.
    const auto notCat = +[](const json& row) { return row.value("BigEquipTypeID", -1) != 18; };
    const auto cat = +[](const json& row) { return row.value("BigEquipTypeID", -1) == 18; };
    // The key is checked first, because reading an absent key of a const object with [] is
    // undefined. An empty value would name only the folder.
    const auto hasIcon = +[](const json& row) { return row.contains("icon") && !Text(row["icon"]).empty(); };
    const auto hasFlag = +[](const json& row) { return row.contains("Nationalflag") && !Text(row["Nationalflag"]).empty(); };
    const PathRule rules[] = {
        {"total_zereziv", false, "zerezivID", "SoureImage/store_zereziv_thumb/", "thumb", notCat},
        {"total_zereziv", false, "zerezivID", "UI/Source/skin/", "", cat},
        {"total_zereziv", false, "zerezivID", "SoureImage/store_zereziv_thumb/", "img", always},
        {"total_zereziv", false, "zerezivID", "SoureImage/store_zereziv_thumb/", "line", always},
        {"total_zereziv", false, "zerezivID", "SoureImage/store_zereziv_thumb/", "white", always},
        {"total_room", false, "zerezivId", "SoureImage/store_room_thumb/", "thumb", always},
        {"total_room", false, "zerezivId", "SoureImage/store_room_thumb/", "img", always},
        {"total_suit", true, "packageId", "SoureImage/tao/", "thumb", always},
        {"total_suit", true, "packageId", "SoureImage/tao/", "img", always},
        {"total_pay", false, "icon", "SoureImage/payIcon/", "", hasIcon},
        {"language", false, "Nationalflag", "SoureImage/likePanel/flag/", "", hasFlag},
        {"BarData/facility", false, "picture", "SoureImage/bar/", "", always},
        {"BarData/food", false, "picture", "SoureImage/bar/", "", always},
        {"BarData/customer", false, "picture", "SoureImage/bar/", "", always},
    };
    // Paths that no rule below derives from a table. They are written in lower case because they
    // are compared as they stand.
    std::set<std::string> named = {"soureimage/likepanel/flag/uk", "soureimage/head/head_01",
                                   "staticimage/gold",             "staticimage/diamondicon",
                                   "staticimage/diamond",          "staticimage/ticket",
                                   "staticimage/wishbutton",       "staticimage/turnbutton",
                                   "staticimage/email",            "staticimage/signin"};
    // The hub's cat skins, one per ball level of the merge game.
    for (int level = 1; level <= 50; ++level) {
        named.insert("ui/source/skin/" + std::to_string(level));
    }
    std::size_t rowsSeen = 0;
    for (const auto& rule : rules) {
        for (const auto& row : Rows(rule.table, rule.array)) {
            // Counts a row once for each rule that reads its table, picked or not, so a row of
            // total_zereziv counts five times.
            ++rowsSeen;
            if (rule.applies(row)) {
                // Outfit 801 under the first rule gives "soureimage/store_zereziv_thumb/801thumb".
                named.insert(Lower(rule.folder + Text(row[rule.field]) + rule.suffix));
            }
        }
    }
    ASSERT_GT(rowsSeen, 100u);

    std::set<std::string> listed;
    for (const auto& request : zereziv::tools::SpriteCatalog::Collect(kResources)) {
        listed.insert(Lower(request.path));
    }
    std::vector<std::string> missing;
    // Both ranges must be sorted, which std::set ensures. What remains is in named but not in
    // listed.
    std::set_difference(named.begin(), named.end(), listed.begin(), listed.end(),
                        std::back_inserter(missing));
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

} // namespace
