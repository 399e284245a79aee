#pragma once

#include "engine/text/EnumNames.h"

#include <cstdint>

namespace zereziv {

// Rarity grade of an outfit item.
enum class EquipLv : std::int32_t {
    XiYou = 0,
    GaoJi = 1,
    TeShu = 2,
};

ZZ_ENUM_NAMES(EquipLv, {EquipLv::XiYou, "稀有"}, {EquipLv::GaoJi, "高级"}, {EquipLv::TeShu, "特殊"})

} // namespace zereziv
