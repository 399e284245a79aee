#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>
#include <string>

// Rows of the game's configuration tables, fields named and ordered as the game declares them. The item
// catalogue's rows and the code table's row are the game's own records (zereziv/records, net/messages).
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
