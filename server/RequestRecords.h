#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// Request bodies as the game writes them: one key per field, in this order.
namespace zereziv::server::request {

// Every request without fields: "{}".
struct Empty {};
ZZ_JSON_RECORD(Empty)

struct Login {
    std::string country;
    std::int32_t pid = 0;
    std::string platform;
    std::string channel;
};
ZZ_JSON_RECORD(Login, country, pid, platform, channel)

struct Relogin {
    std::int32_t pid = 0;
};
ZZ_JSON_RECORD(Relogin, pid)

struct Bind {
    std::string account;
    std::int32_t type = 0;
};
ZZ_JSON_RECORD(Bind, account, type)

struct ModifyName {
    std::string name;
};
ZZ_JSON_RECORD(ModifyName, name)

// Spelled as the game spells it.
struct ModiftAvatar {
    std::string avatar;
};
ZZ_JSON_RECORD(ModiftAvatar, avatar)

struct ModifyCountry {
    std::string country;
};
ZZ_JSON_RECORD(ModifyCountry, country)

// A save slot's content: param1 the item list; param2 and param3 are always null.
struct SaveData {
    nlohmann::ordered_json param1;
    nlohmann::ordered_json param2;
    nlohmann::ordered_json param3;
};
ZZ_JSON_RECORD(SaveData, param1, param2, param3)

// type 0 an outfit slot, 1 a room slot.
struct Save {
    std::int32_t type = 0;
    std::int32_t id = 0;
    SaveData data;
};
ZZ_JSON_RECORD(Save, type, id, data)

// Every request whose only field is a kind: Sign, Exchange, Subscribe, WatchAd, GetIncome, Report.
struct Typed {
    std::int32_t type = 0;
};
ZZ_JSON_RECORD(Typed, type)

// The cafe's advert reception ("Ad"); the interstitial report posts null instead.
using Ad = Typed;

struct CreateOrder {
    std::int32_t id = 0;
    std::int32_t type = 0;
};
ZZ_JSON_RECORD(CreateOrder, id, type)

struct Notify {
    std::string transactId;
    std::int64_t orderId = 0;
    std::int32_t id = 0;
};
ZZ_JSON_RECORD(Notify, transactId, orderId, id)

// The suit's id written as decimal text.
struct Buy {
    std::string packageId;
};
ZZ_JSON_RECORD(Buy, packageId)

struct UnlockItem {
    std::int32_t zerezivId = 0;
};
ZZ_JSON_RECORD(UnlockItem, zerezivId)

// The game's record for the slot unlock: type 0 outfit, 1 room.
struct UnlockGrid {
    std::int32_t type = 0;
    std::int32_t id = 0;
};
ZZ_JSON_RECORD(UnlockGrid, type, id)

struct EmailReward {
    std::int32_t eid = 0;
};
ZZ_JSON_RECORD(EmailReward, eid)

// Every request whose only field is an id: OrderReward (a task), Use (a facility).
struct WithId {
    std::int32_t id = 0;
};
ZZ_JSON_RECORD(WithId, id)

struct UpPicture {
    nlohmann::ordered_json data;
};
ZZ_JSON_RECORD(UpPicture, data)

struct Like {
    std::int32_t otherId = 0;
    std::int32_t ticket = 0;
};
ZZ_JSON_RECORD(Like, otherId, ticket)

struct LikeRank {
    std::int32_t page = 0;
};
ZZ_JSON_RECORD(LikeRank, page)

struct LikeRankFind {
    std::int32_t otherId = 0;
};
ZZ_JSON_RECORD(LikeRankFind, otherId)

struct OneRank {
    std::int32_t ranking = 0;
};
ZZ_JSON_RECORD(OneRank, ranking)

struct Subscribe {
    std::int32_t subscribe = 0;
};
ZZ_JSON_RECORD(Subscribe, subscribe)

struct Feedback {
    std::string content;
};
ZZ_JSON_RECORD(Feedback, content)

struct ListReward {
    std::int32_t id = 0;
    std::int32_t type = 0;
};
ZZ_JSON_RECORD(ListReward, id, type)

struct Food {
    std::int32_t foodId = 0;
    std::int32_t makeTime = 0;
    std::int32_t endTime = 0;
};
ZZ_JSON_RECORD(Food, foodId, makeTime, endTime)

struct Unlock {
    std::int32_t type = 0;
    std::int32_t id = 0;
};
ZZ_JSON_RECORD(Unlock, type, id)

struct OrderFood {
    std::int32_t tableType = 0;
    std::int32_t foodId = 0;
};
ZZ_JSON_RECORD(OrderFood, tableType, foodId)

struct PayFood {
    std::int32_t tableType = 0;
    std::int32_t foodId = 0;
};
ZZ_JSON_RECORD(PayFood, tableType, foodId)

struct FoodEarning {
    std::int32_t tableType = 0;
};
ZZ_JSON_RECORD(FoodEarning, tableType)

} // namespace zereziv::server::request
