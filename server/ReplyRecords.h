#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The `data` of replies, fields in the order the game declares them.
namespace zereziv::server::reply {

// What a save slot holds: the item list as it was saved, the two other parameters always null.
struct SlotData {
    nlohmann::ordered_json param1;
    nlohmann::ordered_json param2;
    nlohmann::ordered_json param3;
};
ZZ_JSON_RECORD(SlotData, param1, param2, param3)

// One unlocked save slot; `data` is null until the slot is first saved.
struct Slot {
    std::shared_ptr<SlotData> data;
    std::int32_t id = 0;
};
ZZ_JSON_RECORD(Slot, data, id)

struct LoginData {
    std::string name;
    std::string avatar;
    std::string token;
    std::string box;
    std::string country;
    std::int32_t diamond = 0;
    std::int32_t gold = 0;
    std::int32_t guide = 0;
    std::int32_t pid = 0;
    std::string piece;
    std::vector<Slot> role;
    std::vector<Slot> room;
    std::int32_t sign = 0;
    std::int32_t signTime = 0;
    std::string suit;
    std::string notice;
    std::int32_t modifyName = 0;
    std::int32_t ticket = 0;
    std::int32_t recharge = 0;
    std::int32_t likeCount = 0;
    std::int32_t upCount = 0;
    std::int32_t subscribe = 0;
    std::int32_t lookCount = 0;
    std::int32_t lookAdCount = 0;
    std::int32_t firstSign = 0;
    bool bind = false;
    std::int32_t skipAd = 0;
    bool wish = false;
};
ZZ_JSON_RECORD(LoginData, name, avatar, token, box, country, diamond, gold, guide, pid, piece, role, room,
               sign, signTime, suit, notice, modifyName, ticket, recharge, likeCount, upCount, subscribe,
               lookCount, lookAdCount, firstSign, bind, skipAd, wish)

struct ReloginData {
    std::string token;
};
ZZ_JSON_RECORD(ReloginData, token)

// One hub marker of the heartbeat: 1 mail, 2 daily sign-in, 3 tasks, 4 timed orders.
struct HeartEntry {
    std::int32_t type = 0;
    bool status = false;
};
ZZ_JSON_RECORD(HeartEntry, type, status)

struct PayFoodData {
    std::int32_t tableType = 0;
};
ZZ_JSON_RECORD(PayFoodData, tableType)

} // namespace zereziv::server::reply
