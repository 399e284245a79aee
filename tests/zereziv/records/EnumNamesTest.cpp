/*
 * Checks the text that engine::EnumToString gives for the record enums, and the size of two of the
 * name tables behind it. Values with a member print as that member's registered name, which may be
 * Chinese or English, and other numbers print as digits. The first test goes through numbers, not
 * members, so a changed enum value fails here too.
 */
#include "zereziv/records/BigEquipTypeID.h"
#include "zereziv/records/CoinType.h"
#include "zereziv/records/EquipLv.h"
#include "zereziv/records/EquipTag.h"
#include "zereziv/records/RoomEquipTypeID.h"
#include "zereziv/records/ZerezivObj.h"

#include "engine/text/EnumNames.h"

#include <gtest/gtest.h>

#include <string>

namespace zereziv {
namespace {

// Taking an int lets a case pass numbers that have no member, such as 4 or 19, and so reach the
// digit fallback.
template <class E> std::string Text(int value) {
    return engine::EnumToString(static_cast<E>(value));
}

struct NameCase {
    std::string text;
    const char* expected;
};

TEST(EnumNames, ValuesPrintAsTheirMemberNamesAndOtherNumbersAsDigits) {
    // The categories run from -2 to 18 with a gap at 4, so 4 is tested inside the range and -3 and
    // 19 just outside it. Room categories jump from 20 to 100, and 0 is not one of them.
    const NameCase cases[] = {
        {Text<BigEquipTypeID>(-2), "字体"},  {Text<BigEquipTypeID>(-1), "None"},
        {Text<BigEquipTypeID>(0), "身体"},   {Text<BigEquipTypeID>(1), "五官"},
        {Text<BigEquipTypeID>(2), "刘海"},   {Text<BigEquipTypeID>(3), "背景"},
        {Text<BigEquipTypeID>(4), "4"},      {Text<BigEquipTypeID>(5), "半身裙"},
        {Text<BigEquipTypeID>(6), "后头发"}, {Text<BigEquipTypeID>(7), "脸上装饰"},
        {Text<BigEquipTypeID>(8), "上衣"},   {Text<BigEquipTypeID>(9), "裤子"},
        {Text<BigEquipTypeID>(10), "外套"},  {Text<BigEquipTypeID>(11), "袜子"},
        {Text<BigEquipTypeID>(12), "鞋子"},  {Text<BigEquipTypeID>(13), "包包"},
        {Text<BigEquipTypeID>(14), "装扮"},  {Text<BigEquipTypeID>(15), "脸1"},
        {Text<BigEquipTypeID>(16), "脸2"},   {Text<BigEquipTypeID>(17), "脸3"},
        {Text<BigEquipTypeID>(18), "Cat"},   {Text<BigEquipTypeID>(19), "19"},
        {Text<BigEquipTypeID>(-3), "-3"},

        {Text<RoomEquipTypeID>(-1), "None"}, {Text<RoomEquipTypeID>(13), "墙面"},
        {Text<RoomEquipTypeID>(14), "地板"}, {Text<RoomEquipTypeID>(15), "家具"},
        {Text<RoomEquipTypeID>(16), "门窗"}, {Text<RoomEquipTypeID>(17), "地毯"},
        {Text<RoomEquipTypeID>(18), "灯饰"}, {Text<RoomEquipTypeID>(19), "挂件"},
        {Text<RoomEquipTypeID>(20), "物品"}, {Text<RoomEquipTypeID>(100), "Body"},
        {Text<RoomEquipTypeID>(0), "0"},

        {Text<EquipTag>(0), "None"},         {Text<EquipTag>(10011), "华丽"},
        {Text<EquipTag>(10012), "可爱"},     {Text<EquipTag>(10013), "清新"},
        {Text<EquipTag>(10014), "优雅"},     {Text<EquipTag>(10015), "简约"},
        {Text<EquipLv>(0), "稀有"},          {Text<EquipLv>(1), "高级"},
        {Text<EquipLv>(2), "特殊"},          {Text<ZerezivObj>(0), "Role"},
        {Text<ZerezivObj>(1), "Room"},       {Text<CoinType>(0), "Diamond"},
        {Text<CoinType>(1), "Gold"},         {Text<CoinType>(2), "BodyAds"},
        {Text<CoinType>(3), "RoomAds"},      {Text<CoinType>(4), "Ticket"},
        {Text<CoinType>(5), "singleAds"},
    };
    for (const NameCase& c : cases) {
        // The left side is a std::string, so this compares characters and not pointers.
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(EnumNames, CategoryTablesHaveOneNamePerMember) {
    // From -2 to 18 there are 21 numbers, less the gap at 4, which makes 20. For rooms, -1, the
    // eight from 13 to 20, and 100 make 10. A new member needs its name and a new count here.
    EXPECT_EQ(engine::EnumNames<BigEquipTypeID>().size(), 20U);
    EXPECT_EQ(engine::EnumNames<RoomEquipTypeID>().size(), 10U);
}

} // namespace
} // namespace zereziv
