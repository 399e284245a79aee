#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

// Rows of the game's configuration tables, fields named and ordered as the game declares them.
namespace zereziv::server {

// One row of the country table "language".
struct Country {
    std::string country;
    std::string language;
    std::string Nationalflag;
    std::string area;
};
ZZ_JSON_RECORD(Country, country, language, Nationalflag, area)

// One row of "bag_unlock": a save slot of an outfit (type 0) or a room (type 1) and its price.
struct UnlockGrid {
    std::int16_t id = 0;
    std::int32_t type = 0;
    std::int32_t costType = 0;
    std::int32_t costNum = 0;
};
ZZ_JSON_RECORD(UnlockGrid, id, type, costType, costNum)

// One tuning value of "global"; the feature that reads it parses param1.
struct Global {
    std::string key;
    std::string des;
    std::string param1;
};
ZZ_JSON_RECORD(Global, key, des, param1)

// One offer of the store table "total_pay": type 0 removes adverts, 1 is a diamond pack.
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
    std::int32_t lanID = 0;
    bool isfirst = false;
    std::int32_t giftID = 0;
    std::int32_t support = 0;
};
ZZ_JSON_RECORD(Pay, id, GPPayId, IOSPayId, RMBPayId, proName, body, type, price, IOSprice, RMBprice, diamond,
               icon, isHot, lanID, isfirst, giftID, support)

// One day of the daily sign-in "sign_in": rewardType 0 diamonds, 1 gold.
struct Sign {
    std::int32_t day = 0;
    std::int32_t rewardType = 0;
    std::int32_t rewardNum = 0;
};
ZZ_JSON_RECORD(Sign, day, rewardType, rewardNum)

// One day of the first-week sign-in "firstsign_in": two outfit items and maybe a suit.
struct GreenSign {
    std::int32_t day = 0;
    std::int32_t signreward01 = 0;
    std::int32_t signreward02 = 0;
    std::int32_t suitId = 0;
};
ZZ_JSON_RECORD(GreenSign, day, signreward01, signreward02, suitId)

// One rank range of the weekly like rewards "likedrewad": three (type, amount) pairs.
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

// One outfit item of "total_zereziv", also one element of a saved or uploaded outfit.
struct BodyItem {
    std::int16_t zerezivID = 0;
    std::int32_t BigEquipTypeID = 0;
    std::int16_t isShowStore = 0;
    std::int16_t layerIndex01 = 0;
    std::int16_t layerIndex02 = 0;
    std::int16_t SmallEquipType = 0;
    std::int16_t isNew = 0;
    std::int16_t isUnlock = 0;
    std::int16_t productPrice = 0;
    std::int32_t tag = 0;
    std::int32_t tagValue = 0;
    std::int16_t colorId = 0;
};
ZZ_JSON_RECORD(BodyItem, zerezivID, BigEquipTypeID, isShowStore, layerIndex01, layerIndex02, SmallEquipType,
               isNew, isUnlock, productPrice, tag, tagValue, colorId)

// One room item of "total_room", also one placed object of a saved room.
struct RoomItem {
    std::int16_t zerezivId = 0;
    std::int32_t categoryId = 0;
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
ZZ_JSON_RECORD(RoomItem, zerezivId, categoryId, name, myScale, isShow, layerIndex, xPos, yPos, ratio, FlipDir,
               repeatLimit)

struct GroupItem {
    std::vector<std::int32_t> itemId;
};
ZZ_JSON_RECORD(GroupItem, itemId)

// One suit of "total_suit". dressType 1 is a room suit; iswish false hides a suit that only wishes sell.
struct Suit {
    std::int16_t packageId = 0;
    std::int16_t shopImg = 0;
    std::int32_t nameID = 0;
    std::int32_t price = 0;
    std::int16_t dressType = 0;
    std::int32_t discountPrice = 0;
    bool isNew = false;
    bool isZereziv = false;
    bool isDiamond = false;
    std::int16_t backGround = 0;
    GroupItem group;
    bool iswish = false;
    std::int32_t pricereduction = 0;
};
ZZ_JSON_RECORD(Suit, packageId, shopImg, nameID, price, dressType, discountPrice, isNew, isZereziv, isDiamond,
               backGround, group, iswish, pricereduction)

// One tint of "total_color".
struct Color {
    std::int16_t rowId = 0;
    std::int16_t type = 0;
    std::string colorLabel;
};
ZZ_JSON_RECORD(Color, rowId, type, colorLabel)

// One row of "specialsuit": a suit whose shop button does something other than buying.
struct SpecialSuit {
    std::int32_t id = 0;
    bool isClose = false;
    std::int32_t isOpen = 0;
};
ZZ_JSON_RECORD(SpecialSuit, id, isClose, isOpen)

// One row of a reply-code table "code_<Language>".
struct CodeText {
    std::int32_t Number = 0;
    std::string text;
};
ZZ_JSON_RECORD(CodeText, Number, text)

// One facility of the cafe, "BarData/facility": type is the floor part it dresses (7 to 12 the tables).
struct Facility {
    std::int32_t id = 0;
    std::int32_t nameTransId = 0;
    std::string picture;
    std::int32_t typeTransId = 0;
    std::int32_t type = 0;
    std::int32_t level = 0;
    std::int32_t tab = 0;
    std::int32_t price = 0;
    std::int32_t star = 0;
    std::int32_t unlock = 0;
    std::int32_t bonusType = 0;
    std::int32_t bonus = 0;
    std::int32_t descTransId = 0;
};
ZZ_JSON_RECORD(Facility, id, nameTransId, picture, typeTransId, type, level, tab, price, star, unlock,
               bonusType, bonus, descTransId)

// One food of the cafe, "BarData/food": time is its preparation in seconds.
struct Food {
    std::int32_t id = 0;
    std::int32_t nameTransId = 0;
    std::string picture;
    std::int32_t price = 0;
    std::int32_t unlock = 0;
    std::int32_t bonus = 0;
    std::int32_t time = 0;
    std::int32_t descTransId = 0;
};
ZZ_JSON_RECORD(Food, id, nameTransId, picture, price, unlock, bonus, time, descTransId)

// One customer look of the cafe, "BarData/customer".
struct Customer {
    std::int32_t id = 0;
    std::string picture;
};
ZZ_JSON_RECORD(Customer, id, picture)

} // namespace zereziv::server
