/*
 * Checks that the settings, prices, rewards and save slots loaded by the game hold values within
 * the expected forms and ranges. Each test takes the shared tables from PackagedTables::Get and
 * compares rows with fixed lists or limits; since the tests only read them, they can run in any
 * order. The helpers at the top serve the settings test: Split cuts a text into pieces, Whole
 * parses a piece, and Fits judges the result against a Form.
 */
#include "tests/resources/Duplicates.h"
#include "tests/resources/PackagedTables.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace resourcestest;
using namespace zereziv;

// The game reads these as whole numbers.
std::optional<std::int32_t> Whole(std::string_view text) {
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is not part of the number, so the end must be
    // compared as well: "12a" would otherwise pass as 12. Spaces, a leading plus sign and numbers
    // beyond 32 bits are refused too, while "-5" is accepted and left to the caller to judge.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Empty pieces are kept: "1##2" gives "1", "" and "2", and a text without the separator gives
// itself as the single piece. The pieces are views into text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        auto end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return pieces;
        }
        start = end + 1;
    }
}

// The shapes a setting's text can take: one number of at least 0, exactly two positive numbers
// joined by '#', positive numbers joined by ',', positive numbers joined by '#', or anything that
// is not empty.
enum class Form { Whole, Rate, WholeList, SuitList, Text };

bool Fits(std::string_view text, Form form) {
    // One bad piece fails the whole list. An empty text fails as well, because Split returns one
    // empty piece for it, and so does "1,2," because of the empty piece after the last comma.
    auto positives = [](const std::vector<std::string_view>& pieces) {
        for (auto piece : pieces) {
            auto value = Whole(piece);
            if (!value || *value <= 0) {
                return false;
            }
        }
        return true;
    };
    switch (form) {
    case Form::Whole: {
        auto value = Whole(text);
        // Zero is allowed here, unlike in the list forms.
        return value && *value >= 0;
    }
    case Form::Rate: {
        auto pieces = Split(text, '#');
        // "100#5" passes; "100" and "100#5#1" fail by their number of pieces, and "100#0" fails
        // because of the zero.
        return pieces.size() == 2 && positives(pieces);
    }
    case Form::WholeList:
        return positives(Split(text, ','));
    case Form::SuitList:
        return positives(Split(text, '#'));
    case Form::Text:
        return !text.empty();
    }
    // Reached only by a value outside the enumeration. Leaving out a default case lets a compiler
    // that checks enum switches point here when a Form is added.
    return false;
}

TEST(RewardTableTest, GlobalHoldsEveryKeyInItsForm) {
    const auto& tables = PackagedTables::Get();
    struct Case {
        const char* key;
        Form form;
    };
    const Case cases[] = {
        {"ADsSolicitation", Form::Whole},
        {"ClicksOfSolicitation", Form::Whole},
        {"advertisingGold", Form::WholeList},
        {"advertisingPaper", Form::Whole},
        {"commentGet", Form::Whole},
        {"commentTime", Form::Whole},
        {"exchange1", Form::Rate},
        {"exchange2", Form::Rate},
        {"exchangePaper01", Form::Rate},
        {"exchangePaper02", Form::Rate},
        {"feedbackLength", Form::Whole},
        {"feedbackTime", Form::Whole},
        {"guildsuitid", Form::Whole},
        {"hangUpIncome", Form::Whole},
        {"lookadreward", Form::Whole},
        {"mealTime", Form::Whole},
        {"nameCharacter1", Form::Whole},
        {"nameCharacter2", Form::Whole},
        {"namePay", Form::Whole},
        {"newspaperID", Form::SuitList},
        {"newspaperTime", Form::Text},
        {"orderReward", Form::Whole},
        {"signReward", Form::Whole},
        {"subGold", Form::Whole},
        {"subSale", Form::Whole},
    };
    for (const auto& c : cases) {
        const auto* row = tables.Find(c.key);
        // Must stop the test, since the next line reads through the pointer.
        ASSERT_NE(row, nullptr) << c.key;
        EXPECT_TRUE(Fits(row->param1, c.form)) << c.key << " = \"" << row->param1 << "\"";
    }
    const auto* shortest = tables.Find("nameCharacter1");
    const auto* longest = tables.Find("nameCharacter2");
    ASSERT_TRUE(shortest && longest);
    // This compares optionals, where an empty one sorts below any number; the loop above has
    // already reported a value that is not whole. Equal lengths are accepted.
    EXPECT_LE(Whole(shortest->param1), Whole(longest->param1));
}

TEST(RewardTableTest, TheStoreSellsTheStoreProductsInOrder) {
    const auto& tables = PackagedTables::Get();
    struct Case {
        const char* product;
        std::int32_t type;
    };
    // The subscription "sub" is bought from its own panel and is no store row.
    const Case cases[] = {
        {"1_remove_ads", 0}, {"3_gold_1.99", 1},  {"4_gold_6.99", 1},
        {"5_gold_11.99", 1}, {"6_gold_19.99", 1}, {"7_gold_45.99", 1},
    };
    // The loop below uses one index for both lists, so a different length has to end the test
    // before it could read past the end of cases.
    ASSERT_EQ(tables.data->payList.size(), std::size(cases));
    EXPECT_EQ(Duplicates(tables.data->payList, &Pay::id), std::vector<std::int32_t>{});
    int firstPurchase = 0;
    for (std::size_t index = 0; index < tables.data->payList.size(); ++index) {
        const auto& pay = tables.data->payList[index];
        SCOPED_TRACE(pay.GPPayId);
        EXPECT_EQ(pay.GPPayId, cases[index].product);
        EXPECT_EQ(pay.type, cases[index].type);
        // The price text shown depends on the currency sign of the language.
        EXPECT_EQ(pay.IOSprice.rfind("$", 0), 0u);
        // With start position 0, rfind can match only at the very beginning: it returns 0 when the
        // price starts with the sign and npos otherwise.
        EXPECT_EQ(pay.RMBprice.rfind("￥", 0), 0u);
        EXPECT_FALSE(pay.icon.empty());
        if (pay.type == 1) {
            EXPECT_GT(pay.diamond, 0);
        } else {
            EXPECT_FALSE(pay.isfirst) << "the first-purchase offer sells diamond packs";
        }
        // Counted over the whole list and judged after the loop, because the limits apply to the
        // number of flagged rows and not to a single row.
        firstPurchase += pay.isfirst ? 1 : 0;
    }
    // The first-purchase offer has three slots.
    EXPECT_GE(firstPurchase, 1);
    EXPECT_LE(firstPurchase, 3);
}

TEST(RewardTableTest, CalendarsHaveSevenDays) {
    const auto& tables = PackagedTables::Get();
    std::set<std::int32_t> signDays;
    for (const auto& [number, day] : tables.data->signDic) {
        signDays.insert(day.day);
        // The sign-in reply grants diamonds (0) or gold (1) only.
        EXPECT_TRUE(day.rewardType == 0 || day.rewardType == 1) << "sign_in day " << day.day;
        EXPECT_GT(day.rewardNum, 0) << "sign_in day " << day.day;
    }
    std::set<std::int32_t> greenDays;
    for (const auto& [number, day] : tables.data->greenSignDic) {
        greenDays.insert(day.day);
        // Both reward ids of a day must name rows of the body table. The lookup is asserted first
        // because the item's type is read through the pointer.
        for (auto id : {day.signreward01, day.signreward02}) {
            const auto* body = tables.Body(id);
            ASSERT_NE(body, nullptr) << "firstsign_in day " << day.day << " item " << id;
            // Cat skins are unlocked by the merge game, not given.
            EXPECT_NE(body->BigEquipTypeID, BigEquipTypeID::Cat) << "item " << id;
        }
    }
    // The sets drop repeated days, so the row counts are needed as well: eight rows with day 3
    // twice would still give the set 1 to 7. Seven rows and the full set together prove that each
    // day occurs exactly once.
    const std::set<std::int32_t> week{1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(tables.data->signDic.size(), 7u);
    EXPECT_EQ(signDays, week);
    EXPECT_EQ(tables.data->greenSignDic.size(), 7u);
    EXPECT_EQ(greenDays, week);
}

TEST(RewardTableTest, LikeRewardsAndTipsAreWellFormed) {
    const auto& tables = PackagedTables::Get();
    EXPECT_EQ(Duplicates(tables.data->likeRewardList, &LikeReward::languageid), std::vector<std::int32_t>{});
    for (const auto& row : tables.data->likeRewardList) {
        SCOPED_TRACE("likedrewad " + std::to_string(row.languageid));
        // Types pick the icon: 0 diamonds, 1 gold, 2 tickets.
        for (auto [type, amount] :
             {std::pair{row.likedType0, row.likedRewad0}, std::pair{row.likedType1, row.likedRewad1},
              std::pair{row.likedType2, row.likedRewad2}}) {
            // All three pairs of a row must be filled in, as an amount of 0 fails whatever its
            // type.
            EXPECT_TRUE(type >= 0 && type <= 2) << type;
            EXPECT_GT(amount, 0);
        }
    }
    EXPECT_EQ(Repeated(tables.data->tipsID), std::vector<int>{});
}

TEST(RewardTableTest, SaveSlotsAreNumberedFromOnePerKind) {
    const auto& tables = PackagedTables::Get();
    struct Case {
        const char* kind;
        // Points at the store's own list, which stays alive because the static tables share
        // ownership of the store.
        const std::vector<UnlockGrid>* slots;
        ZerezivObj type;
        // The cost types a slot of this kind may have.
        std::set<CoinType> costs;
    };
    // Tickets are left out: the buy dialog compares them with gold.
    const Case cases[] = {
        {"outfit",
         &tables.data->BodyGridList,
         ZerezivObj::Role,
         {CoinType::Diamond, CoinType::Gold, CoinType::BodyAds}},
        {"room",
         &tables.data->RoomGridList,
         ZerezivObj::Room,
         {CoinType::Diamond, CoinType::Gold, CoinType::RoomAds}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::vector<std::int32_t> ids;
        for (const auto& row : *c.slots) {
            // Every slot that is not an outfit slot is read as a room slot.
            EXPECT_EQ(row.type, c.type) << "slot " << row.id;
            ids.push_back(row.id);
            // The two kinds differ in their advert type, so a room slot priced in BodyAds fails
            // although the same cost is valid for an outfit slot.
            EXPECT_EQ(c.costs.count(row.costType), 1u) << "slot " << row.id;
            EXPECT_GE(row.costNum, 0) << "slot " << row.id;
        }
        // The save strips hold ten slots, offered one after another.
        ASSERT_GE(ids.size(), 1u);
        ASSERT_LE(ids.size(), 10u);
        for (std::size_t index = 0; index < ids.size(); ++index) {
            // Ids must rise by one in row order, not merely form a full set: 1, 3, 2 fails at the
            // second and third slot.
            EXPECT_EQ(ids[index], static_cast<std::int32_t>(index) + 1);
        }
    }
}

} // namespace
