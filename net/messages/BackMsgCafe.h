/*
 * Plain data types for the cafe's JSON replies, each pairing a result `code` with an optional
 * `data` object, except Ad, which has the code alone. The record lines at the end name the members
 * that take part in the JSON reading. A default-constructed reply has `code` 0, the success value,
 * together with null `data`, so test the pointer as well as the code before using the contents.
 */
#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zereziv::BackMsg {

// Replies of the cat cafe. `money` is cat coins; currency values are new totals.

struct BarInfo {
    // The whole cafe state in one reply. A fresh Data has `guide` 0, the same value that starts
    // the tutorial, so an unfilled object looks like a new player's.
    struct Data {
        struct Ornament {
            std::int32_t type = 0;
            std::int32_t id = 0;
            // 0 not owned, 1 owned, 2 in use.
            std::int32_t status = 0;
        };

        struct TableEarning {
            std::int32_t tableType = 0;
            std::int32_t foods = 0;
        };

        std::int32_t diamond = 0;
        std::int32_t money = 0;
        std::int32_t star = 0;
        std::int32_t income = 0;
        std::vector<std::int32_t> food;
        std::vector<std::int32_t> consumer;
        std::vector<Ornament> ornament;
        std::vector<TableEarning> tableEarning;
        // 0: the cafe tutorial starts.
        std::int32_t guide = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct Income {
    struct Data {
        std::int32_t money = 0;
        std::int32_t max = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct GetIncome {
    struct Data {
        std::int32_t money = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct Unlock {
    // Read `type` before `id`, since the same number can name a facility or a food. For example,
    // `type` 1, `id` 5 and `consumer` 3 mean that food 5 was unlocked and brought customer 3 with
    // it.
    struct Data {
        std::int32_t money = 0;
        std::int32_t star = 0;
        // 0 facility, 1 food.
        std::int32_t type = 0;
        std::int32_t id = 0;
        // A customer unlocked with a food, 0 = none.
        std::int32_t consumer = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct Use {
    struct Data {
        std::int32_t id = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

// The offer: diamonds asked and cat coins given.
struct ExchangeCatCoin {
    // These amounts are a price and a yield, not balances, so they must not overwrite the player's
    // totals.
    struct Data {
        std::int32_t type = 0;
        std::int32_t diamond = 0;
        std::int32_t money = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct DiamondExchangeCatCoin {
    // Balances after the exchange. A player with 50 diamonds and 100 coins who takes an offer of
    // 10 diamonds for 200 coins would get 40 and 300 here.
    struct Data {
        std::int32_t diamond = 0;
        std::int32_t money = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct OrderFood {
    struct Data {
        std::int32_t tableType = 0;
        std::int32_t foodId = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct FoodEarning {
    // With `money` 130 and `addMoney` 30 the balance becomes 130; adding the 30 again would count
    // it twice.
    struct Data {
        std::int32_t tableType = 0;
        std::int32_t money = 0;
        // The amount earned, beside the new total.
        std::int32_t addMoney = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

// The advert reception's reply.
struct Ad {
    std::int32_t code = 0;
};

// Never requested.
struct Food {
    struct Data {
        std::int32_t money = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

// Never requested.
struct PayFood {
    struct Data {
        std::int32_t tableType = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

// Members are listed by name, so a field added to a struct above must be added to its line here
// too. Nested types have their own lines, placed before those of the types that contain them.
ZZ_JSON_RECORD(BarInfo::Data::Ornament, type, id, status)
ZZ_JSON_RECORD(BarInfo::Data::TableEarning, tableType, foods)
ZZ_JSON_RECORD(BarInfo::Data, diamond, money, star, income, food, consumer, ornament, tableEarning, guide)
ZZ_JSON_RECORD(BarInfo, code, data)
ZZ_JSON_RECORD(Income::Data, money, max)
ZZ_JSON_RECORD(Income, code, data)
ZZ_JSON_RECORD(GetIncome::Data, money)
ZZ_JSON_RECORD(GetIncome, code, data)
ZZ_JSON_RECORD(Unlock::Data, money, star, type, id, consumer)
ZZ_JSON_RECORD(Unlock, code, data)
ZZ_JSON_RECORD(Use::Data, id)
ZZ_JSON_RECORD(Use, code, data)
ZZ_JSON_RECORD(ExchangeCatCoin::Data, type, diamond, money)
ZZ_JSON_RECORD(ExchangeCatCoin, code, data)
ZZ_JSON_RECORD(DiamondExchangeCatCoin::Data, diamond, money)
ZZ_JSON_RECORD(DiamondExchangeCatCoin, code, data)
ZZ_JSON_RECORD(OrderFood::Data, tableType, foodId)
ZZ_JSON_RECORD(OrderFood, code, data)
ZZ_JSON_RECORD(FoodEarning::Data, tableType, money, addMoney)
ZZ_JSON_RECORD(FoodEarning, code, data)
ZZ_JSON_RECORD(Ad, code)
ZZ_JSON_RECORD(Food::Data, money)
ZZ_JSON_RECORD(Food, code, data)
ZZ_JSON_RECORD(PayFood::Data, tableType)
ZZ_JSON_RECORD(PayFood, code, data)

} // namespace zereziv::BackMsg
