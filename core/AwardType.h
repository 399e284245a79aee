#pragma once

#include "engine/text/EnumNames.h"

namespace zereziv {

// What a reward is; a gold or diamond reward ends with a burst of coins or diamonds.
enum class AwardType {
    Diamond = 0,
    Glod = 1,
    Praise = 2,
    Item = 3,
};

ZZ_ENUM_NAMES(AwardType, {AwardType::Diamond, "Diamond"}, {AwardType::Glod, "Glod"},
              {AwardType::Praise, "Praise"}, {AwardType::Item, "Item"})

} // namespace zereziv
