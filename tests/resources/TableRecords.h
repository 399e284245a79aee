/*
 * Gives rows of the packaged configuration tables a C++ type: plain structs, each followed by a
 * ZZ_JSON_RECORD line naming its fields for the JSON mapping. TableReader checks a row's keys
 * against the record and converts the row, leaving it out when either step fails. A new column
 * therefore needs both a member and an entry in the macro's list. The member initialisers give
 * default-built records definite values; they do not stand in for missing keys.
 */
#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

// The row records of the game's configuration tables, with the game's field names, types and order.
namespace resourcestest {

// Outfit item categories; the game spells the members in Chinese, these are their meanings.
enum class BigEquipTypeID : std::int32_t {
    // The sequence skips 4, so the values have to be spelled out: without its = 5, Skirt would
    // follow Background as 4. A value-initialised BigEquipTypeID is 0, which is Body and not None.
    Font = -2,
    None = -1,
    Body = 0,
    Features = 1,
    Fringe = 2,
    Background = 3,
    Skirt = 5,
    BackHair = 6,
    FaceDecoration = 7,
    Top = 8,
    Trousers = 9,
    Coat = 10,
    Socks = 11,
    Shoes = 12,
    Bag = 13,
    Accessory = 14,
    Face1 = 15,
    Face2 = 16,
    Face3 = 17,
    Cat = 18,
};

// The numbers overlap with BigEquipTypeID, where 13 is Bag and not Wall, so a bare number means
// nothing without its table. No member is 0, so a default-built RoomJsonObject holds a categoryId
// outside this list.
enum class RoomEquipTypeID : std::int32_t {
    None = -1,
    Wall = 13,
    Floor = 14,
    Furniture = 15,
    DoorsWindows = 16,
    Carpet = 17,
    Lamps = 18,
    WallHangings = 19,
    Objects = 20,
    Body = 100,
};

enum class ZerezivObj : std::int32_t { Role = 0, Room = 1 };

enum class CoinType : std::int32_t {
    Diamond = 0,
    Gold = 1,
    BodyAds = 2,
    RoomAds = 3,
    Ticket = 4,
    singleAds = 5
};

// "code_" tables.
struct Code {
    std::int32_t Number = 0;
    std::string text;
};
ZZ_JSON_RECORD(Code, Number, text)

// "language_" tables.
struct Language {
    std::int32_t Number = 0;
    std::string text;
};
ZZ_JSON_RECORD(Language, Number, text)

// Table "language".
struct Country {
    std::string country;
    // Completes a table name: a country with "French" here needs language_French, and
    // TextTableTest fails without it.
    std::string language;
    std::string Nationalflag;
    std::string area;
};
ZZ_JSON_RECORD(Country, country, language, Nationalflag, area)

struct Global {
    std::string key;
    std::string des;
    std::string param1;
};
ZZ_JSON_RECORD(Global, key, des, param1)

// Table "total_pay".
struct Pay {
    std::int32_t id = 0;
    std::string GPPayId;
    std::string IOSPayId;
    std::string RMBPayId;
    std::string proName;
    std::string body;
    std::int32_t type = 0;
    std::string price;
    std::string IOSprice;
    std::string RMBprice;
    std::int32_t diamond = 0;
    std::string icon;
    bool isHot = false;
    // A text number, not a language: TextTableTest looks it up among the English texts as the
    // offer's description.
    std::int32_t lanID = 0;
    bool isfirst = false;
    std::int32_t giftID = 0;
    std::int32_t support = 0;
};
ZZ_JSON_RECORD(Pay, id, GPPayId, IOSPayId, RMBPayId, proName, body, type, price, IOSprice, RMBprice, diamond,
               icon, isHot, lanID, isfirst, giftID, support)

// Table "sign_in".
struct Sign {
    // Also picks the label: TextTableTest looks for text day + 10064, so day 1 needs text 10065.
    std::int32_t day = 0;
    std::int32_t rewardType = 0;
    std::int32_t rewardNum = 0;
};
ZZ_JSON_RECORD(Sign, day, rewardType, rewardNum)

// Table "likedrewad".
struct LikeReward {
    std::int32_t languageid = 0;
    std::int32_t likedType0 = 0;
    std::int32_t likedRewad0 = 0;
    std::int32_t likedType1 = 0;
    std::int32_t likedRewad1 = 0;
    std::int32_t likedType2 = 0;
    std::int32_t likedRewad2 = 0;
};
ZZ_JSON_RECORD(LikeReward, languageid, likedType0, likedRewad0, likedType1, likedRewad1, likedType2,
               likedRewad2)

// Table "firstsign_in".
struct GreenSign {
    std::int32_t day = 0;
    std::int32_t signreward01 = 0;
    std::int32_t signreward02 = 0;
    std::int32_t suitId = 0;
};
ZZ_JSON_RECORD(GreenSign, day, signreward01, signreward02, suitId)

// Table "tips".
struct LoadingTip {
    std::int32_t tipsID = 0;
};
ZZ_JSON_RECORD(LoadingTip, tipsID)

// Table "total_zereziv".
struct BodyJsonObject {
    std::int16_t zerezivID = 0;
    // The member bears its type's name, as in the game; the qualified type keeps the two apart.
    resourcestest::BigEquipTypeID BigEquipTypeID{};
    std::int16_t isShowStore = 0;
    std::int16_t layerIndex01 = 0;
    std::int16_t layerIndex02 = 0;
    std::int16_t SmallEquipType = 0;
    std::int16_t isNew = 0;
    std::int16_t isUnlock = 0;
    std::int16_t productPrice = 0;
    // The number of the text naming the item's style, unless it equals EquipTag::None, which needs
    // no text.
    std::int32_t tag = 0;
    std::int32_t tagValue = 0;
    std::int16_t colorId = 0;
};
ZZ_JSON_RECORD(BodyJsonObject, zerezivID, BigEquipTypeID, isShowStore, layerIndex01, layerIndex02,
               SmallEquipType, isNew, isUnlock, productPrice, tag, tagValue, colorId)

// Table "total_room" and the records of "RoomSaveInit".
struct RoomJsonObject {
    // Two tables share this record, so a field added for one becomes a required key in the rows of
    // the other.
    std::int16_t zerezivId = 0;
    RoomEquipTypeID categoryId{};
    std::string name;
    float myScale = 0;
    std::int16_t isShow = 0;
    std::int32_t layerIndex = 0;
    float xPos = 0;
    float yPos = 0;
    std::int16_t ratio = 0;
    std::int32_t FlipDir = 0;
    std::int16_t repeatLimit = 0;
};
ZZ_JSON_RECORD(RoomJsonObject, zerezivId, categoryId, name, myScale, isShow, layerIndex, xPos, yPos, ratio,
               FlipDir, repeatLimit)

struct GroupItem {
    std::vector<std::int32_t> itemId;
};
ZZ_JSON_RECORD(GroupItem, itemId)

// Table "total_suit".
struct SuitJsonObject {
    std::int16_t packageId = 0;
    std::int16_t shopImg = 0;
    std::int32_t nameID = 0;
    std::int32_t price = 0;
    std::int16_t dressType = 0;
    // Has two meanings: for a suit whose packageId is in SpecialsuitList it is the number of a
    // text shown in place of the price, so it must not be used as an amount there.
    std::int32_t discountPrice = 0;
    bool isNew = false;
    bool isZereziv = false;
    bool isDiamond = false;
    std::int16_t backGround = 0;
    GroupItem group;
    bool iswish = false;
    std::int32_t pricereduction = 0;
};
ZZ_JSON_RECORD(SuitJsonObject, packageId, shopImg, nameID, price, dressType, discountPrice, isNew, isZereziv,
               isDiamond, backGround, group, iswish, pricereduction)

// Table "bag_unlock".
struct UnlockGrid {
    std::int16_t id = 0;
    // Both enums start at 0, which is a real member in each: a default-built grid reads as a Role
    // slot paid in Diamond, not as an unset one.
    ZerezivObj type{};
    CoinType costType{};
    std::int32_t costNum = 0;
};
ZZ_JSON_RECORD(UnlockGrid, id, type, costType, costNum)

// Table "specialsuit".
struct SpecialSuit {
    std::int32_t id = 0;
    bool isClose = false;
    std::int32_t isOpen = 0;
};
ZZ_JSON_RECORD(SpecialSuit, id, isClose, isOpen)

// Table "total_color".
struct ColorJsonObject {
    std::int16_t rowId = 0;
    std::int16_t type = 0;
    std::string colorLabel;
};
ZZ_JSON_RECORD(ColorJsonObject, rowId, type, colorLabel)

} // namespace resourcestest
