#include "tests/resources/Duplicates.h"
#include "tests/resources/GameTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace resourcestest;

// Display texts that the start-up, the loading screen and its neighbours look up by number.
const std::int32_t kUsedTexts[] = {
    50060, 50001,                                    // award pop-up: hint and confirm
    10001, 10002, 20003,                             // exit panel
    76024, 76025,                                    // age panel
    50064, 50065, 50066, 50067, 50068, 50069,        // sign-in and wheel reminders
    76019,                                           // currency sign that picks the price text
    10065, 10066, 10067, 10068, 10069, 10070, 10071, // sign-in day labels, day + 10064
    50062, 50063,                                    // request watchdog
};

// Reply codes shown to the player: the server's and the two the game raises itself (9, 998). 100 is
// answered with a relogin and never shown.
const std::int32_t kShownCodes[] = {1,  2,  3,  9,  10, 11, 12, 13, 20, 21, 22, 23,
                                    24, 30, 31, 40, 41, 42, 43, 44, 50, 51, 998};

// Text numbers that the tables themselves name, with where they come from.
std::map<std::int32_t, std::string> TableTextNumbers(const GameTables& tables) {
    std::map<std::int32_t, std::string> numbers;
    for (const auto& tip : tables.tips) {
        numbers.emplace(tip.tipsID, "tips");
    }
    for (const auto& pay : tables.pays) {
        numbers.emplace(pay.lanID, "total_pay " + pay.GPPayId);
    }
    for (const auto& reward : tables.likeRewards) {
        numbers.emplace(reward.languageid, "likedrewad");
    }
    std::set<std::int32_t> special;
    for (const auto& row : tables.specialSuits) {
        special.insert(row.id);
    }
    for (const auto& suit : tables.suits) {
        numbers.emplace(suit.nameID, "name of suit " + std::to_string(suit.packageId));
        // A special suit shows a text in place of its price.
        if (special.count(suit.packageId) != 0) {
            numbers.emplace(suit.discountPrice, "price text of suit " + std::to_string(suit.packageId));
        }
    }
    // The suit detail panel names each item's style tag.
    for (const auto& body : tables.bodies) {
        numbers.emplace(body.tag, "tag of item " + std::to_string(body.zerezivID));
    }
    return numbers;
}

template <class Row> std::map<std::int32_t, std::string> ByNumber(const std::vector<Row>& rows) {
    std::map<std::int32_t, std::string> texts;
    for (const auto& row : rows) {
        texts.emplace(row.Number, row.text);
    }
    return texts;
}

TEST(TextTableTest, EveryLanguageHoldsEveryTextInUse) {
    const auto& tables = GameTables::Packaged();
    auto fromTables = TableTextNumbers(tables);
    ASSERT_FALSE(tables.texts.empty());
    for (const auto& [language, rows] : tables.texts) {
        SCOPED_TRACE("language_" + language);
        EXPECT_EQ(Duplicates(rows, &Language::Number), std::vector<std::int32_t>{});
        auto texts = ByNumber(rows);
        for (auto number : kUsedTexts) {
            EXPECT_FALSE(texts[number].empty()) << "text " << number;
        }
        for (const auto& [number, user] : fromTables) {
            EXPECT_FALSE(texts[number].empty()) << "text " << number << ", the " << user;
        }
    }
}

TEST(TextTableTest, TheCurrencySignPicksAPriceText) {
    for (const auto& [language, rows] : GameTables::Packaged().texts) {
        auto sign = ByNumber(rows)[76019];
        EXPECT_TRUE(sign == "$" || sign == "￥") << "language_" << language << " has \"" << sign << "\"";
    }
}

TEST(TextTableTest, EveryCodeTableHoldsEveryShownCode) {
    const auto& codes = GameTables::Packaged().codes;
    ASSERT_EQ(codes.count("English"), 1u) << "code_English is the fallback of every language";
    for (const auto& [language, rows] : codes) {
        SCOPED_TRACE("code_" + language);
        EXPECT_EQ(Duplicates(rows, &Code::Number), std::vector<std::int32_t>{});
        auto texts = ByNumber(rows);
        for (auto code : kShownCodes) {
            EXPECT_FALSE(texts[code].empty()) << "code " << code;
        }
    }
}

TEST(TextTableTest, LanguagesAndTheirFallbacks) {
    const auto& tables = GameTables::Packaged();
    struct Case {
        const char* language;
        bool hasTexts;
        bool hasCodes;
    };
    const Case cases[] = {
        {"English", true, true}, // the fallback of both kinds
        {"French", true, false}, // codes fall back to English, texts do not
        {"Chinese", true, true}, // simplified Chinese devices read these
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tables.texts.count(c.language) == 1, c.hasTexts) << "language_" << c.language;
        EXPECT_EQ(tables.codes.count(c.language) == 1, c.hasCodes) << "code_" << c.language;
    }
}

TEST(TextTableTest, EveryCountryNamesALanguageWithTexts) {
    const auto& tables = GameTables::Packaged();
    EXPECT_EQ(Duplicates(tables.countries, &Country::country), std::vector<std::string>{});
    for (const auto& row : tables.countries) {
        SCOPED_TRACE(row.country);
        EXPECT_EQ(tables.texts.count(row.language), 1u) << "no language_" << row.language;
        // The login compares the lower-cased device country code with the flag name.
        ASSERT_EQ(row.Nationalflag.size(), 2u);
        for (char c : row.Nationalflag) {
            EXPECT_TRUE(c >= 'a' && c <= 'z') << row.Nationalflag;
        }
        EXPECT_FALSE(row.area.empty());
        // The server keeps "Unknown" for players of no listed country; it is not a country to pick.
        EXPECT_NE(row.country, "Unknown");
    }
}

} // namespace
