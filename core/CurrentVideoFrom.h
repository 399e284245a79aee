#pragma once

#include "engine/text/EnumNames.h"

namespace zereziv {

// What a rewarded video is for; the member name is also the advert placement and the analytics text.
enum class CurrentVideoFrom {
    coinDouble = 0,
    active = 1,
    None = 2,
    BodySaveItem = 3,
    RoomSaveItem = 4,
    Wish = 5,
    TurnTable = 6,
    ListReward = 7,
    ConverTicket = 8,
    Reception = 9,
    GetIncome = 10,
    Redeem = 11,
    BodySingle = 12,
};

// clang-format off
ZZ_ENUM_NAMES(CurrentVideoFrom,
              {CurrentVideoFrom::coinDouble, "coinDouble"},
              {CurrentVideoFrom::active, "active"},
              {CurrentVideoFrom::None, "None"},
              {CurrentVideoFrom::BodySaveItem, "BodySaveItem"},
              {CurrentVideoFrom::RoomSaveItem, "RoomSaveItem"},
              {CurrentVideoFrom::Wish, "Wish"},
              {CurrentVideoFrom::TurnTable, "TurnTable"},
              {CurrentVideoFrom::ListReward, "ListReward"},
              {CurrentVideoFrom::ConverTicket, "ConverTicket"},
              {CurrentVideoFrom::Reception, "Reception"},
              {CurrentVideoFrom::GetIncome, "GetIncome"},
              {CurrentVideoFrom::Redeem, "Redeem"},
              {CurrentVideoFrom::BodySingle, "BodySingle"})
// clang-format on

} // namespace zereziv
