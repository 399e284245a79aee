#pragma once

#include "engine/text/EnumNames.h"

#include <cstdint>

namespace zereziv {

// Room item category: the tab of the room grid; member names are also the names of the holders in a room.
enum class RoomEquipTypeID : std::int32_t {
    None = -1,
    QiangMian = 13,
    DiBan = 14,
    JiaJu = 15,
    MenChuang = 16,
    DiTan = 17,
    DengShi = 18,
    GuaJian = 19,
    WuPin = 20,
    Body = 100,
};

ZZ_ENUM_NAMES(RoomEquipTypeID, {RoomEquipTypeID::None, "None"}, {RoomEquipTypeID::QiangMian, "墙面"},
              {RoomEquipTypeID::DiBan, "地板"}, {RoomEquipTypeID::JiaJu, "家具"},
              {RoomEquipTypeID::MenChuang, "门窗"}, {RoomEquipTypeID::DiTan, "地毯"},
              {RoomEquipTypeID::DengShi, "灯饰"}, {RoomEquipTypeID::GuaJian, "挂件"},
              {RoomEquipTypeID::WuPin, "物品"}, {RoomEquipTypeID::Body, "Body"})

} // namespace zereziv
