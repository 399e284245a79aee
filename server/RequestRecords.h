#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>
#include <nlohmann/json.hpp>

// The save request, kept apart from SendMsg::Save: the server refuses a save whose `data` is not an object
// and names a non-null param2 or param3 itself, where the game's record lets `data` be null and reads
// param2 as a byte list. Every other request is read as the game's own SendMsg record.
namespace zereziv::server::request {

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

} // namespace zereziv::server::request
