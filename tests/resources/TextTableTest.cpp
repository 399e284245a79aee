#include "tests/resources/PackagedTables.h"

#include "zereziv/records/EquipTag.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace resourcestest;

// Display texts that the start-up, the loading screen and its neighbours look up by a number of their own.
const std::int32_t kFixedTextNumbers[] = {
    50060, 50001,        // award pop-up: hint and confirm label
    10001, 10002, 20003, // exit panel
    76024, 76025,        // age panel
    50064, 50065, 50066,
    50067, 50068, 50069, // sign-in reminders (one drawn at random) and the wheel reminder
    76019,               // currency sign that picks the price text
    50062, 50063,        // request watchdog
    10019, 10020, 10021,
    10022, 10023, 60100, // account panel
    76022, 76023,        // lost-connection panel
    30001, 30002, 30004, // buy dialog: not enough diamonds or gold
    50094, 50095, 50096,
    50097, 50098, 50099,
    10009, 10010, 10101,
    50005,               // suit shop: filters, tabs, the owned suit's button, the detail title, the rate-us price
};

// Reply codes shown to the player: the server's and the two the game raises itself (9, 998). 100 is
// answered with a relogin and never shown.
const std::int32_t kShownCodes[] = {1,  2,  3,  9,  10, 11, 12, 13, 20, 21, 22, 23,
                                    24, 30, 31, 40, 41, 42, 43, 44, 50, 51, 998};

// Text numbers that the tables themselves name, with what names them.
std::map<std::int32_t, std::string> TableTextNumbers(const PackagedTables& tables) {
    auto& data = *tables.data;
    std::map<std::int32_t, std::string> numbers;
    for (auto tip : data.tipsID) {
        numbers.emplace(tip, "a loading tip");
    }
    for (const auto& pay : data.payList) {
        numbers.emplace(pay.lanID, "the description of store offer " + pay.GPPayId);
    }
    for (const auto& reward : data.likeRewardList) {
        numbers.emplace(reward.languageid, "a like-reward rank range");
    }
    for (const auto& suit : tables.suits) {
        numbers.emplace(suit.nameID, "the name of suit " + std::to_string(suit.packageId));
        // A special suit shows a text in place of its price.
        if (data.SpecialsuitList.count(suit.packageId) != 0) {
            numbers.emplace(suit.discountPrice, "the price text of suit " + std::to_string(suit.packageId));
        }
    }
    // The suit detail panel names each item's style tag.
    for (const auto& [id, body] : data.BodyJson()) {
        if (body->tag != static_cast<std::int32_t>(zereziv::EquipTag::None)) {
            numbers.emplace(body->tag, "the style tag of item " + std::to_string(id));
        }
    }
    // Sign-in day labels: day + 10064.
    for (const auto& [day, row] : data.signDic) {
        numbers.emplace(day + 10064, "the label of sign-in day " + std::to_string(day));
    }
    for (const auto& [day, row] : data.greenSignDic) {
        numbers.emplace(day + 10064, "the label of first-week day " + std::to_string(day));
    }
    return numbers;
}

template <class Map> std::set<int> Numbers(const Map& texts) {
    std::set<int> numbers;
    for (const auto& [number, text] : texts) {
        numbers.insert(number);
    }
    return numbers;
}

TEST(TextTableTest, EnglishHoldsEveryTextNumberTheGameUses) {
    const auto& tables = PackagedTables::Get();
    // The load chose English, so the store holds the English texts.
    const auto& english = tables.data->languageDic;
    for (auto number : kFixedTextNumbers) {
        EXPECT_FALSE(english.count(number) == 0 || english.at(number).empty()) << "text " << number;
    }
    for (const auto& [number, user] : TableTextNumbers(tables)) {
        EXPECT_FALSE(english.count(number) == 0 || english.at(number).empty())
            << "text " << number << ", " << user;
    }
}

TEST(TextTableTest, EveryLanguageHoldsTheNumbersOfTheEnglishTables) {
    const auto& tables = PackagedTables::Get();
    ASSERT_EQ(tables.texts.count("English"), 1u);
    ASSERT_EQ(tables.codes.count("English"), 1u) << "code_English is the fallback of every language";
    const auto texts = Numbers(tables.texts.at("English"));
    const auto codes = Numbers(tables.codes.at("English"));
    for (const auto& [language, rows] : tables.texts) {
        EXPECT_EQ(Numbers(rows), texts) << "language_" << language;
        const auto sign = rows.count(76019) != 0 ? rows.at(76019) : std::string();
        EXPECT_TRUE(sign == "$" || sign == "￥") << "language_" << language << " has \"" << sign << "\"";
    }
    for (const auto& [language, rows] : tables.codes) {
        EXPECT_EQ(Numbers(rows), codes) << "code_" << language;
    }
    for (auto code : kShownCodes) {
        EXPECT_EQ(codes.count(code), 1u) << "code " << code;
    }
}

TEST(TextTableTest, LanguagesAndTheirFallbacks) {
    const auto& tables = PackagedTables::Get();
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
    const auto& tables = PackagedTables::Get();
    ASSERT_NE(tables.data->countryDic.Count(), 0u);
    for (const auto& [name, row] : tables.data->countryDic) {
        SCOPED_TRACE(name);
        EXPECT_EQ(tables.texts.count(row.language), 1u) << "no language_" << row.language;
        // The login compares the lower-cased device country code with the flag name.
        ASSERT_EQ(row.Nationalflag.size(), 2u);
        for (char c : row.Nationalflag) {
            EXPECT_TRUE(c >= 'a' && c <= 'z') << row.Nationalflag;
        }
        EXPECT_FALSE(row.area.empty());
        // The server keeps "Unknown" for players of no listed country; it is not a country to pick.
        EXPECT_NE(name, "Unknown");
    }
}

} // namespace
