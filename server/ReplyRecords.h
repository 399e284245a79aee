#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>

// The save slots of the login reply, kept apart from BackMsg::Login::Role and Room: a slot carries its item
// list as stored, and a room slot's param2 and param3 are null where the game's room record has empty lists.
// Every other part of every reply is written from the game's own BackMsg records.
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

} // namespace zereziv::server::reply
