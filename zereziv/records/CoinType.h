#pragma once

#include "engine/text/EnumNames.h"

#include <cstdint>

namespace zereziv {

// How a thing bought through the buy dialog is paid: a currency or one rewarded video.
enum class CoinType : std::int32_t {
    Diamond = 0,
    Gold = 1,
    BodyAds = 2,
    RoomAds = 3,
    Ticket = 4,
    singleAds = 5,
};

ZZ_ENUM_NAMES(CoinType, {CoinType::Diamond, "Diamond"}, {CoinType::Gold, "Gold"},
              {CoinType::BodyAds, "BodyAds"}, {CoinType::RoomAds, "RoomAds"}, {CoinType::Ticket, "Ticket"},
              {CoinType::singleAds, "singleAds"})

} // namespace zereziv
