/*
 * Checks the number helpers: table values and factors turned into big integers, the short display
 * with unit marks, and seconds as a clock text. Expected values are exact strings, so rounding
 * where truncation is due shows up at once. The display test alone needs a world and a data
 * manager, since its marks come from the weight table.
 */
#include "merge/core/Qam_Extension.h"
#include "engine/testing/TestWorld.h"
#include "engine/text/BigInteger.h"
#include "merge/core/Qam_DataManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using engine::BigInteger;
using zereziv::Qam_DataManager;
using zereziv::Qam_Extension;

// The text must be a valid integer, because the parse result is dereferenced unchecked.
BigInteger Big(const char* digits) {
    return *BigInteger::TryParse(digits);
}

TEST(Qam_ExtensionTest, TableAmountsCountThreeDecimalsInSinglePrecision) {
    // An amount is the value, cut to thousandths, times 1000 to the weight: 1.2345 at weight 1
    // gives 1234, and 5000 at weight -1 gives 5.
    const struct {
        const char* name;
        float value;
        int weight;
        const char* amount;
    } cases[] = {
        {"one and a half thousand thousand", 1.5f, 2, "1500000"},
        {"the fourth decimal is dropped", 1.2345f, 1, "1234"},
        {"weight 0 truncates", 7.9f, 0, "7"},
        {"two and a half thousand millions", 2.5f, 3, "2500000000"},
        {"one thousandth", 0.001f, 1, "1"},
        {"below one thousandth", 0.0004f, 1, "0"},
        {"far beyond 32 bits saturates", 3.0e9f, 1, "2147483647"},
        {"a weight below 0 is a fraction of the base", 5000.0f, -1, "5"},
        {"a huge weight", 1.0f, 50,
         "1000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Qam_Extension::GetBigInt(c.value, c.weight).ToString(), c.amount) << c.name;
    }
}

TEST(Qam_ExtensionTest, FactorsTakeThreeDecimalsAndTruncate) {
    // The factor counts in whole thousandths and the product is cut towards zero: 500 times -3 is
    // -1500, which gives -1. The thousandfold of 1.15f reaches 1150 in single precision; in double
    // it would be cut to 1149.
    const struct {
        float value;
        const char* amount;
        const char* product;
    } cases[] = {
        {0.9f, "1001", "900"},
        {1.15f, "1000", "1150"},
        {1.05f, "100", "105"},
        {0.5f, "-3", "-1"},
        {1.5f, "1000000000000000000000", "1500000000000000000000"},
        {std::numeric_limits<float>::infinity(), "1", "2147483"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Qam_Extension::GetIndexValue(c.value, Big(c.amount)).ToString(), c.product) << c.value;
    }
}

TEST(Qam_ExtensionTest, TheShortDisplayShowsTwoTruncatedDecimalsAndTheUnitMark) {
    engine::testing::TestWorld test;
    Qam_DataManager::SetInstance(nullptr);
    // Weight 4 is left out on purpose, so 1000 to the fourth has no mark while the fifth shows as
    // aa.
    Qam_DataManager::Instance()->WeightTable() = {{1, "K"}, {2, "M"}, {3, "B"}, {5, "aa"}};
    const struct {
        const char* amount;
        const char* text;
    } cases[] = {
        {"999", "999"},
        {"0", "0"},
        {"-5", "-5"},
        {"-2000", "-2000"},
        {"1000", "1.00K"},
        {"1050", "1.05K"},
        {"1056", "1.05K"},
        {"1500", "1.50K"},
        {"1999", "1.99K"},
        {"999999", "999.99K"},
        {"1000000", "1.00M"},
        {"123456789", "123.45M"},
        {"1000000000000000", "1.00aa"},
        // A power of 1000 without a mark shows its plain digits.
        {"1000000000000", "1000000000000"},
        {"1000000000000000000000000000000", "1000000000000000000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Qam_Extension::GetString(Big(c.amount)), c.text) << c.amount;
    }
    Qam_DataManager::SetInstance(nullptr);
}

TEST(Qam_ExtensionTest, SecondsShowAsMinutesAndSecondsWithoutHours) {
    // Whole hours are dropped: 3725 s is 1 h 2 min 5 s and shows as 02:05.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "00:00"},   {59, "00:59"},   {60, "01:00"},  {61, "01:01"},
                 {150, "02:30"}, {3600, "00:00"}, {3725, "02:05"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Qam_Extension::SecondToMin(c.seconds), c.text) << c.seconds;
    }
}

} // namespace
