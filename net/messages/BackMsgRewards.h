#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zereziv::BackMsg {

// Replies of the sign-ins, the mail, the tasks and timed orders, the wishes and the prize wheel.
// Currency values are new totals. Reward kinds: 0 diamonds, 1 gold, 2 tickets (a new total in `param`),
// 3 a suit piece or item (an item id); a reward text is "kind*count" items joined by ";".

struct Sign {
    struct Data {
        // Seconds to the next sign-in.
        std::int32_t signTime = 0;
        std::int32_t sign = 0;
        // 0 diamonds, 1 gold (`rewardData` = the new total), 2 an item (`rewardData` = its id).
        std::int32_t rewardType = 0;
        std::int32_t rewardData = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct GreenSign {
    struct Data {
        std::int32_t firstSign = 0;
        // Item ids granted now.
        std::vector<std::int32_t> piece;
        // Package id of a suit granted now; 0 or less = none.
        std::int32_t suit = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct EmailList {
    struct Email {
        std::int32_t eid = 0;
        std::string title;
        std::string content;
        // 0 unclaimed, 1 claimed.
        std::int32_t status = 0;
        std::string reward;
        // Display text, not a number.
        std::string time;
    };

    struct Data {
        std::vector<Email> email;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct EmailReward {
    struct Data {
        std::int32_t eid = 0;
        std::int32_t gold = 0;
        std::int32_t diamond = 0;
        std::int32_t ticket = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct QuickGet {
    struct Data {
        std::int32_t gold = 0;
        std::int32_t diamond = 0;
        std::int32_t ticket = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct QuickDel {
    std::int32_t code = 0;
};

struct OrderList {
    struct Data {
        struct Task {
            std::int32_t id = 0;
            // The number of the task's language text, as decimal text.
            std::string name;
            // Where the go button leads: -1 the social-network binding, 9 the suit shop.
            std::int32_t eventTarget = 0;
            std::int32_t presentCount = 0;
            std::int32_t targetValue = 0;
            // One "kind*count" item.
            std::string reward;
            // 0 in progress, 1 finished and unclaimed, 2 claimed.
            std::int32_t status = 0;
        };

        std::vector<Task> tasks;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct OrderReward {
    struct Data {
        struct Reward {
            std::int32_t itemType = 0;
            std::int32_t param = 0;
        };

        std::vector<Reward> reward;
        std::int32_t id = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

// The timed orders.
struct List {
    struct Data {
        struct Order {
            std::int32_t id = 0;
            // Numbers of the order's language texts, as decimal text.
            std::string title;
            std::string desc;
            std::string reward;
            // Seconds left.
            std::int32_t time = 0;
            // 0 running, 1 claimable, 2 claimed.
            std::int32_t status = 0;
        };

        std::vector<Order> orders;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct ListReward {
    struct Data {
        struct Reward {
            std::int32_t itemType = 0;
            std::int32_t param = 0;
        };

        std::vector<Reward> reward;
        std::int32_t id = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

// Also the hub's reading of the wish reply.
struct WishInfo {
    struct Data {
        struct Piece {
            std::int32_t id = 0;
            // False: the player has the piece.
            bool isLock = false;
        };

        bool free = false;
        std::int32_t suit = 0;
        std::int32_t count = 0;
        // Seconds to the next wish.
        std::int32_t interval = 0;
        std::int32_t adLimit = 0;
        std::int32_t lookCount = 0;
        std::vector<Piece> pieces;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct Wish {
    struct Data {
        std::int32_t type = 0;
        std::int32_t param = 0;
        bool free = false;
        std::int32_t interval = 0;
        std::int32_t adLimit = 0;
        std::int32_t lookCount = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

// Also the hub's reading of the draw reply.
struct TurnTable {
    struct Prizes {
        std::int32_t id = 0;
        // Sprite name under "StaticImage/".
        std::string icon;
        std::int32_t count = 0;
    };

    struct Data {
        bool free = false;
        std::int32_t adLimit = 0;
        std::int32_t lookCount = 0;
        std::int32_t interval = 0;
        std::vector<Prizes> prizes;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct DrawWheels {
    struct Data {
        std::int32_t type = 0;
        // The wheel slot to stop on.
        std::int32_t id = 0;
        std::int32_t param = 0;
        std::string icon;
        bool free = false;
        std::int32_t adLimit = 0;
        std::int32_t lookCount = 0;
        std::int32_t interval = 0;
        // 0, 1, 2 diamonds, gold, tickets (`param` = the new total); 3 an item.
        std::int32_t itemId = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

ZZ_JSON_RECORD(Sign::Data, signTime, sign, rewardType, rewardData)
ZZ_JSON_RECORD(Sign, code, data)
ZZ_JSON_RECORD(GreenSign::Data, firstSign, piece, suit)
ZZ_JSON_RECORD(GreenSign, code, data)
ZZ_JSON_RECORD(EmailList::Email, eid, title, content, status, reward, time)
ZZ_JSON_RECORD(EmailList::Data, email)
ZZ_JSON_RECORD(EmailList, code, data)
ZZ_JSON_RECORD(EmailReward::Data, eid, gold, diamond, ticket)
ZZ_JSON_RECORD(EmailReward, code, data)
ZZ_JSON_RECORD(QuickGet::Data, gold, diamond, ticket)
ZZ_JSON_RECORD(QuickGet, code, data)
ZZ_JSON_RECORD(QuickDel, code)
ZZ_JSON_RECORD(OrderList::Data::Task, id, name, eventTarget, presentCount, targetValue, reward, status)
ZZ_JSON_RECORD(OrderList::Data, tasks)
ZZ_JSON_RECORD(OrderList, code, data)
ZZ_JSON_RECORD(OrderReward::Data::Reward, itemType, param)
ZZ_JSON_RECORD(OrderReward::Data, reward, id)
ZZ_JSON_RECORD(OrderReward, code, data)
ZZ_JSON_RECORD(List::Data::Order, id, title, desc, reward, time, status)
ZZ_JSON_RECORD(List::Data, orders)
ZZ_JSON_RECORD(List, code, data)
ZZ_JSON_RECORD(ListReward::Data::Reward, itemType, param)
ZZ_JSON_RECORD(ListReward::Data, reward, id)
ZZ_JSON_RECORD(ListReward, code, data)
ZZ_JSON_RECORD(WishInfo::Data::Piece, id, isLock)
ZZ_JSON_RECORD(WishInfo::Data, free, suit, count, interval, adLimit, lookCount, pieces)
ZZ_JSON_RECORD(WishInfo, code, data)
ZZ_JSON_RECORD(Wish::Data, type, param, free, interval, adLimit, lookCount)
ZZ_JSON_RECORD(Wish, code, data)
ZZ_JSON_RECORD(TurnTable::Prizes, id, icon, count)
ZZ_JSON_RECORD(TurnTable::Data, free, adLimit, lookCount, interval, prizes)
ZZ_JSON_RECORD(TurnTable, code, data)
ZZ_JSON_RECORD(DrawWheels::Data, type, id, param, icon, free, adLimit, lookCount, interval, itemId)
ZZ_JSON_RECORD(DrawWheels, code, data)

} // namespace zereziv::BackMsg
