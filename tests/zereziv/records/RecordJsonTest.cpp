/*
 * Pins down the JSON form of the record types in both directions. Writing is compared with exact
 * text, so key order, number format and spacing all count; reading is checked for a full round
 * trip, for defaults when fields are absent or null, and for the error text when a value has the
 * wrong type. The Write functions fill one record each, and tables of cases pair them, or a
 * ReadError instance, with the expected string. Changing a record's fields or their order
 * therefore means changing the expectations here.
 */
#include "zereziv/records/BodyJsonObject.h"
#include "zereziv/records/ColorJsonObject.h"
#include "zereziv/records/FontJsonObejct.h"
#include "zereziv/records/GroupItem.h"
#include "zereziv/records/RoomJsonObject.h"
#include "zereziv/records/SpecialSuit.h"
#include "zereziv/records/SuitJsonObject.h"

#include "engine/io/json/Json.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace zereziv {
namespace {

// std::tie holds references, so the item must outlive the tuple; a temporary lasts long enough
// within one EXPECT_EQ. A field that is not listed here would be skipped by the comparisons that
// use this helper.
auto FieldsOfBody(const BodyJsonObject& item) {
    return std::tie(item.zerezivID, item.BigEquipTypeID, item.isShowStore, item.layerIndex01,
                    item.layerIndex02, item.SmallEquipType, item.isNew, item.isUnlock, item.productPrice,
                    item.tag, item.tagValue, item.colorId);
}

// The category is an int so that the cases can state the number expected in the JSON. Fields
// without a parameter get nonzero values, apart from isUnlock, so that losing one in the round
// trip shows up.
BodyJsonObject Body(std::int16_t id, int category, std::int16_t slot, std::int16_t colorId) {
    BodyJsonObject item;
    item.zerezivID = id;
    item.BigEquipTypeID = static_cast<BigEquipTypeID>(category);
    item.isShowStore = 1;
    // The remainder gives the rows different layers: 1010 gives 10, 2002 gives 2, 77 stays 77 and
    // -5 stays -5.
    item.layerIndex01 = static_cast<std::int16_t>(id % 100);
    item.layerIndex02 = -3;
    item.SmallEquipType = slot;
    item.isNew = 1;
    item.isUnlock = 0;
    item.productPrice = 32000;
    item.tag = 10013;
    // The lowest 32-bit int, written as a subtraction because 2147483648 on its own does not fit
    // in an int.
    item.tagValue = -2147483647 - 1;
    item.colorId = colorId;
    return item;
}

TEST(RecordJson, OutfitListRoundTripKeepsEveryFieldAndWritesCategoriesAsNumbers) {
    const std::vector<BodyJsonObject> outfit = {
        Body(1010, 10, 4, 7), // a coat
        Body(2002, 2, 1, 18), // a fringe
        Body(77, 18, 9, 0),   // a cat skin
        Body(-5, -2, -1, -32768),
    };

    const std::string text = engine::json::ToJson(outfit);
    // Parsing with the JSON library directly shows the raw value. A round trip alone would also
    // pass if categories were written and read back as names.
    const auto tree = nlohmann::ordered_json::parse(text);
    ASSERT_TRUE(tree.is_array());
    const int expectedCategories[] = {10, 2, 18, -2};
    for (std::size_t i = 0; i < outfit.size(); ++i) {
        EXPECT_EQ(tree[i]["BigEquipTypeID"], expectedCategories[i]) << i;
    }

    const auto back = engine::json::FromJson<std::vector<BodyJsonObject>>(text);
    ASSERT_TRUE(back) << back.Error();
    // Must hold before the loop, which indexes both lists by outfit's size.
    ASSERT_EQ(back.Value().size(), outfit.size());
    for (std::size_t i = 0; i < outfit.size(); ++i) {
        EXPECT_EQ(FieldsOfBody(back.Value()[i]), FieldsOfBody(outfit[i])) << i;
    }
    EXPECT_EQ(back.Value()[0].BigEquipTypeID, BigEquipTypeID::WaiTao);
}

struct WrittenCase {
    const char* record;
    // Called inside the test loop, so the record is built and written when its case is compared.
    std::function<std::string()> write;
    const char* expected;
};

// layerIndex02 and isUnlock are left unset, and the expected text still contains both as 0:
// default values are written, not omitted.
std::string WriteBody() {
    BodyJsonObject item;
    item.zerezivID = 1001;
    item.BigEquipTypeID = BigEquipTypeID::WaiTao;
    item.isShowStore = 1;
    item.layerIndex01 = 40;
    item.SmallEquipType = 3;
    item.isNew = 1;
    item.productPrice = 20;
    item.tag = 10012;
    item.tagValue = 7;
    item.colorId = 5;
    return engine::json::ToJson(item);
}

std::string WriteRoom() {
    RoomJsonObject item;
    item.zerezivId = 301;
    item.categoryId = RoomEquipTypeID::JiaJu;
    item.name = "沙发";
    item.myScale = 1.5F;
    item.isShow = 1;
    item.layerIndex = 12;
    item.xPos = -120.25F;
    // 0.1 has no exact binary form, so this checks that a float is written in its short form, 0.1,
    // and not with the extra digits it gains as a double.
    item.yPos = 0.1F;
    item.FlipDir = 1;
    item.repeatLimit = 3;
    return engine::json::ToJson(item);
}

std::string WriteSuit() {
    SuitJsonObject suit;
    suit.packageId = 12;
    suit.shopImg = 2;
    suit.nameID = 20012;
    suit.price = 880;
    suit.dressType = 1;
    suit.discountPrice = 600;
    suit.isNew = true;
    suit.isDiamond = true;
    suit.backGround = 4;
    // The list sits in a nested object, so it is expected as "group":{"itemId":[301,302,305]}.
    suit.group.itemId = {301, 302, 305};
    suit.iswish = true;
    suit.pricereduction = 700;
    return engine::json::ToJson(suit);
}

std::string WriteColor() {
    ColorJsonObject color;
    color.rowId = 19;
    color.type = 1;
    color.colorLabel = "FFE0C0";
    return engine::json::ToJson(color);
}

std::string WriteSpecial() {
    SpecialSuit special;
    special.id = 55;
    special.isClose = true;
    // A number, unlike the bool isClose beside it; the negative value has to come out as -1.
    special.isOpen = -1;
    return engine::json::ToJson(special);
}

std::string WriteFont() {
    FontJsonObejct font;
    font.FontType = 2;
    font.iconName = "font_icon_2";
    font.fontName = "Handwrite";
    // Whole floats lose their decimal point, so 10.0 is expected as 10 and the 15.0 below as 15,
    // while -4.5 keeps its fraction.
    font.xPos = 10.0F;
    font.yPos = -4.5F;
    font.zRot = 15.0F;
    // The inner quotes must be escaped in the JSON text.
    font.saveText = "Hi \"there\"";
    return engine::json::ToJson(font);
}

TEST(RecordJson, WritesKeysInDeclarationOrder) {
    const WrittenCase cases[] = {
        {"BodyJsonObject", WriteBody,
         R"({"zerezivID":1001,"BigEquipTypeID":10,"isShowStore":1,"layerIndex01":40,"layerIndex02":0,)"
         R"("SmallEquipType":3,"isNew":1,"isUnlock":0,"productPrice":20,"tag":10012,"tagValue":7,"colorId":5})"},
        {"RoomJsonObject", WriteRoom,
         R"({"zerezivId":301,"categoryId":15,"name":"沙发","myScale":1.5,"isShow":1,"layerIndex":12,)"
         R"("xPos":-120.25,"yPos":0.1,"ratio":0,"FlipDir":1,"repeatLimit":3})"},
        {"SuitJsonObject", WriteSuit,
         R"({"packageId":12,"shopImg":2,"nameID":20012,"price":880,"dressType":1,"discountPrice":600,)"
         R"("isNew":true,"isZereziv":false,"isDiamond":true,"backGround":4,"group":{"itemId":[301,302,305]},)"
         R"("iswish":true,"pricereduction":700})"},
        {"ColorJsonObject", WriteColor, R"({"rowId":19,"type":1,"colorLabel":"FFE0C0"})"},
        {"SpecialSuit", WriteSpecial, R"({"id":55,"isClose":true,"isOpen":-1})"},
        {"FontJsonObejct", WriteFont,
         R"({"FontType":2,"iconName":"font_icon_2","fontName":"Handwrite","xPos":10,"yPos":-4.5,"zRot":15,)"
         R"("saveText":"Hi \"there\""})"},
    };
    for (const WrittenCase& c : cases) {
        EXPECT_EQ(c.write(), c.expected) << c.record;
    }
}

TEST(RecordJson, MissingAndNullFieldsKeepTheirDefaults) {
    // Three inputs in one: a present field, a null, which counts as absent even for a number, and
    // an unknown key, which is ignored without an error.
    const auto body =
        engine::json::FromJson<BodyJsonObject>(R"({"zerezivID":7,"colorId":null,"unknown":"x"})");
    ASSERT_TRUE(body) << body.Error();
    // The empty braces fill the aggregate's first element, so 7 goes to zerezivID and the other
    // fields keep their defaults.
    EXPECT_EQ(FieldsOfBody(body.Value()), FieldsOfBody(BodyJsonObject{{}, 7}));
    EXPECT_EQ(body.Value().BigEquipTypeID, BigEquipTypeID::ShenTi);

    // A null for a nested object leaves it in its default state, here with an empty itemId list.
    const auto suit = engine::json::FromJson<SuitJsonObject>(R"({"packageId":3,"group":null})");
    ASSERT_TRUE(suit) << suit.Error();
    EXPECT_EQ(suit.Value().packageId, 3);
    EXPECT_TRUE(suit.Value().group.itemId.empty());
    EXPECT_FALSE(suit.Value().isNew || suit.Value().isZereziv || suit.Value().isDiamond ||
                 suit.Value().iswish);
    EXPECT_EQ(suit.Value().price, 0);

    // With categoryId as the only key, the string, float and integer fields have to fall back to
    // empty and zero.
    const auto room = engine::json::FromJson<RoomJsonObject>(R"({"categoryId":100})");
    ASSERT_TRUE(room) << room.Error();
    EXPECT_EQ(room.Value().categoryId, RoomEquipTypeID::Body);
    EXPECT_EQ(room.Value().name, "");
    EXPECT_EQ(room.Value().myScale, 0.0F);
    EXPECT_EQ(room.Value().repeatLimit, 0);
}

struct WrongCase {
    const char* text;
    std::function<std::string(const char*)> read;
    const char* error;
};

// Reads Error without testing for success, so it is meant for texts that fail to parse. Its
// instances share one signature, which lets the table mix record types.
template <class T> std::string ReadError(const char* text) {
    return engine::json::FromJson<T>(text).Error();
}

TEST(RecordJson, WrongTypedValuesAreErrors) {
    // Nothing is converted: 40000 exceeds the int16 maximum of 32767 and is refused instead of
    // wrapping, 1 is no bool and true is no number. A category is refused by name, since it is
    // read as int32. The message starts with the path to the value, with indexes from zero, so the
    // "2" in [1,"2"] is group.itemId[1].
    const WrongCase cases[] = {
        {R"({"zerezivID":"7"})", ReadError<BodyJsonObject>, "zerezivID: expected int16"},
        {R"({"zerezivID":40000})", ReadError<BodyJsonObject>, "zerezivID: expected int16"},
        {R"({"BigEquipTypeID":"外套"})", ReadError<BodyJsonObject>, "BigEquipTypeID: expected int32"},
        {R"({"tag":1.5})", ReadError<BodyJsonObject>, "tag: expected int32"},
        {R"([{"zerezivID":1},{"isNew":true}])", ReadError<std::vector<BodyJsonObject>>,
         "[1].isNew: expected int16"},
        {R"({"name":5})", ReadError<RoomJsonObject>, "name: expected string"},
        {R"({"xPos":"left"})", ReadError<RoomJsonObject>, "xPos: expected float"},
        {R"({"isNew":1})", ReadError<SuitJsonObject>, "isNew: expected bool"},
        {R"({"group":{"itemId":[1,"2"]}})", ReadError<SuitJsonObject>, "group.itemId[1]: expected int32"},
        {R"({"group":[1,2]})", ReadError<SuitJsonObject>, "group: expected object"},
        {R"({"colorLabel":16777215})", ReadError<ColorJsonObject>, "colorLabel: expected string"},
        {R"({"isClose":0})", ReadError<SpecialSuit>, "isClose: expected bool"},
        {R"({"zRot":true})", ReadError<FontJsonObejct>, "zRot: expected float"},
    };
    for (const WrongCase& c : cases) {
        EXPECT_EQ(c.read(c.text), c.error) << c.text;
    }
}

} // namespace
} // namespace zereziv
