#pragma once

#include "engine/text/EnumNames.h"

#include <cstdint>

namespace zereziv {

// Owner kind of a save slot: an outfit slot or a room slot.
enum class ZerezivObj : std::int32_t {
    Role = 0,
    Room = 1,
};

ZZ_ENUM_NAMES(ZerezivObj, {ZerezivObj::Role, "Role"}, {ZerezivObj::Room, "Room"})

} // namespace zereziv
