#pragma once

#include "engine/text/EnumNames.h"

#include <cstdint>

namespace zereziv {

// Style tag of an outfit item; each value is also the language text id of the tag's name.
enum class EquipTag : std::int32_t {
    None = 0,
    HuaLi = 10011,
    KeAi = 10012,
    QingXin = 10013,
    YouYa = 10014,
    JianYue = 10015,
};

ZZ_ENUM_NAMES(EquipTag, {EquipTag::None, "None"}, {EquipTag::HuaLi, "华丽"}, {EquipTag::KeAi, "可爱"},
              {EquipTag::QingXin, "清新"}, {EquipTag::YouYa, "优雅"}, {EquipTag::JianYue, "简约"})

} // namespace zereziv
