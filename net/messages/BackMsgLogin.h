#pragma once

#include "engine/io/json/Json.h"
#include "zereziv/records/BodyJsonObject.h"
#include "zereziv/records/RoomJsonObject.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zereziv::BackMsg {

// The login reply: the whole account; `data` stays null when the server refuses.
struct Login {
    // One saved outfit slot; `data` is null until the slot is first saved.
    struct Role {
        struct Data {
            std::vector<BodyJsonObject> param1;
            std::optional<std::vector<std::uint8_t>> param2;
            nlohmann::ordered_json param3;
        };

        std::shared_ptr<Data> data;
        std::int32_t id = 0;
    };

    // One saved room slot; `data` is null until the slot is first saved.
    struct Room {
        struct Data {
            std::vector<RoomJsonObject> param1;
            std::vector<RoomJsonObject> param2;
            std::vector<RoomJsonObject> param3;
        };

        std::shared_ptr<Data> data;
        std::int32_t id = 0;
    };

    struct Data {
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
        std::vector<Role> role;
        std::vector<Room> room;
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

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

ZZ_JSON_RECORD(Login::Role::Data, param1, param2, param3)
ZZ_JSON_RECORD(Login::Role, data, id)
ZZ_JSON_RECORD(Login::Room::Data, param1, param2, param3)
ZZ_JSON_RECORD(Login::Room, data, id)
ZZ_JSON_RECORD(Login::Data, name, avatar, token, box, country, diamond, gold, guide, pid, piece, role, room,
               sign, signTime, suit, notice, modifyName, ticket, recharge, likeCount, upCount, subscribe,
               lookCount, lookAdCount, firstSign, bind, skipAd, wish)
ZZ_JSON_RECORD(Login, code, data)

} // namespace zereziv::BackMsg

// The login reply is the largest record; its reader is compiled once, in BackMsgLogin.cpp.
extern template engine::json::Result<zereziv::BackMsg::Login>
engine::json::FromJson<zereziv::BackMsg::Login>(std::string_view text);
