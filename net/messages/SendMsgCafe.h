#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>

namespace zereziv::SendMsg {

// Request bodies of the cat cafe.

struct BarInfo {};

struct Income {};

struct GetIncome {
    // 1 collects after a rewarded video.
    std::int32_t type = 0;
};

// Never sent.
struct Food {
    std::int32_t foodId = 0;
    std::int32_t makeTime = 0;
    std::int32_t endTime = 0;
};

struct Unlock {
    // 0 = facility, 1 = food.
    std::int32_t type = 0;
    std::int32_t id = 0;
};

struct Use {
    std::int32_t id = 0;
};

// Asks for the cat-coin offer; the diamond exchange accepts it.
struct ExchangeCatCoin {};

struct DiamondExchangeCatCoin {};

struct OrderFood {
    std::int32_t tableType = 0;
    std::int32_t foodId = 0;
};

// Never sent.
struct PayFood {
    std::int32_t tableType = 0;
    std::int32_t foodId = 0;
};

struct FoodEarning {
    std::int32_t tableType = 0;
};

// The cafe's advert reception; the interstitial advert reports without a body.
struct Ad {
    std::int32_t type = 0;
};

ZZ_JSON_RECORD(BarInfo)
ZZ_JSON_RECORD(Income)
ZZ_JSON_RECORD(GetIncome, type)
ZZ_JSON_RECORD(Food, foodId, makeTime, endTime)
ZZ_JSON_RECORD(Unlock, type, id)
ZZ_JSON_RECORD(Use, id)
ZZ_JSON_RECORD(ExchangeCatCoin)
ZZ_JSON_RECORD(DiamondExchangeCatCoin)
ZZ_JSON_RECORD(OrderFood, tableType, foodId)
ZZ_JSON_RECORD(PayFood, tableType, foodId)
ZZ_JSON_RECORD(FoodEarning, tableType)
ZZ_JSON_RECORD(Ad, type)

} // namespace zereziv::SendMsg
