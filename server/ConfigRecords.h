#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>
#include <string>

// The structured values of the server's tuning file; JSON keys are the member names.
namespace zereziv::server {

// A mail as sent: reward "t*n;t*n" with t 0 diamonds, 1 gold, 2 tickets, or "" for none.
struct MailTemplate {
    std::string title;
    std::string content;
    std::string reward;
    bool operator==(const MailTemplate&) const = default;
};
ZZ_JSON_RECORD(MailTemplate, title, content, reward)

// A task: name is the number of its language text as decimal text; eventTarget the panel its go button
// opens; event the server event that counts towards targetValue; reward one item "t*n"; daily tasks start
// again every day.
struct TaskDef {
    std::int32_t id = 0;
    std::string name;
    std::int32_t eventTarget = 0;
    std::int32_t targetValue = 0;
    std::string reward;
    std::string event;
    bool daily = false;
    bool operator==(const TaskDef&) const = default;
};
ZZ_JSON_RECORD(TaskDef, id, name, eventTarget, targetValue, reward, event, daily)

// A timed order: title and desc are numbers of language texts as decimal text; duration in seconds.
struct OrderTemplate {
    std::string title;
    std::string desc;
    std::string reward;
    std::int32_t duration = 0;
    bool operator==(const OrderTemplate&) const = default;
};
ZZ_JSON_RECORD(OrderTemplate, title, desc, reward, duration)

// An amount of one currency (0 diamonds, 1 gold, 2 tickets), drawn with the given weight.
struct WeightedReward {
    std::int32_t type = 0;
    std::int32_t amount = 0;
    std::int32_t weight = 0;
    bool operator==(const WeightedReward&) const = default;
};
ZZ_JSON_RECORD(WeightedReward, type, amount, weight)

// A slot of the prize wheel: itemId 0 diamonds, 1 gold, 2 tickets (count of them), 3 the outfit item
// `item` (count shown only).
struct WheelPrize {
    std::int32_t itemId = 0;
    std::int32_t count = 0;
    std::int32_t item = 0;
    std::int32_t weight = 0;
    bool operator==(const WheelPrize&) const = default;
};
ZZ_JSON_RECORD(WheelPrize, itemId, count, item, weight)

// Places first..last of a week's like ranking.
struct LikeTier {
    std::int32_t first = 0;
    std::int32_t last = 0;
    bool operator==(const LikeTier&) const = default;
};
ZZ_JSON_RECORD(LikeTier, first, last)

// A facility of a new cafe: status 1 owned, 2 in use.
struct StartFacility {
    std::int32_t id = 0;
    std::int32_t status = 0;
    bool operator==(const StartFacility&) const = default;
};
ZZ_JSON_RECORD(StartFacility, id, status)

struct FoodCustomer {
    std::int32_t food = 0;
    std::int32_t customer = 0;
    bool operator==(const FoodCustomer&) const = default;
};
ZZ_JSON_RECORD(FoodCustomer, food, customer)

struct CafeOffer {
    std::int32_t diamond = 0;
    std::int32_t money = 0;
    bool operator==(const CafeOffer&) const = default;
};
ZZ_JSON_RECORD(CafeOffer, diamond, money)

} // namespace zereziv::server
