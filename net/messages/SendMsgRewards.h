#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>

namespace zereziv::SendMsg {

// Request bodies of the sign-ins, the mail, the tasks and timed orders, the wishes and the prize wheel.

struct Sign {
    // 1 claims the doubled reward after a rewarded video.
    std::int32_t type = 0;
};

struct GreenSign {};

struct EmailList {};

struct EmailReward {
    std::int32_t eid = 0;
};

struct QuickGet {};

struct QuickDel {};

struct OrderList {};

struct OrderReward {
    std::int32_t id = 0;
};

// Tells the server that the player came back from the social-network page.
struct TaskUpdate {};

struct List {};

struct ListReward {
    std::int32_t id = 0;
    std::int32_t type = 0;
};

struct WishInfo {};

struct Wish {};

struct TurnTable {};

struct DrawWheels {};

ZZ_JSON_RECORD(Sign, type)
ZZ_JSON_RECORD(GreenSign)
ZZ_JSON_RECORD(EmailList)
ZZ_JSON_RECORD(EmailReward, eid)
ZZ_JSON_RECORD(QuickGet)
ZZ_JSON_RECORD(QuickDel)
ZZ_JSON_RECORD(OrderList)
ZZ_JSON_RECORD(OrderReward, id)
ZZ_JSON_RECORD(TaskUpdate)
ZZ_JSON_RECORD(List)
ZZ_JSON_RECORD(ListReward, id, type)
ZZ_JSON_RECORD(WishInfo)
ZZ_JSON_RECORD(Wish)
ZZ_JSON_RECORD(TurnTable)
ZZ_JSON_RECORD(DrawWheels)

} // namespace zereziv::SendMsg
