/*
 * Declares the bodies that answer saves, unlocks, exchanges, orders and adverts, as plain records
 * registered with the JSON layer. Each reply pairs a result code with a payload behind a shared
 * pointer. That pointer starts out null, so code that receives a reply has to test it before it
 * takes a total from the payload. Each record has a namesake among the requests in SendMsg, so the
 * namespace is what tells a reply from its request.
 */
#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zereziv::BackMsg {

// Replies of the save slots, the shop and the purchases. Currency fields are the player's new totals.

struct Save {
    // The slot is named by type and id as in the request, but its item list does not come back.
    struct Data {
        std::int32_t type = 0;
        std::int32_t id = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct UnlockGrid {
    struct Data {
        std::int32_t type = 0;
        std::int32_t id = 0;
        std::int32_t gold = 0;
        std::int32_t diamond = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct UnlockItem {
    struct Data {
        // The matching request calls its field zerezivId; the two names differ in the JSON as
        // well.
        std::int32_t id = 0;
        std::int32_t gold = 0;
        std::int32_t diamond = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct Buy {
    struct Data {
        // A number here, although the request sends it as text.
        std::int32_t packageId = 0;
        std::int32_t diamond = 0;
        std::int32_t gold = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

// The suits that wishes put on offer in the shop.
struct WishSuit {
    struct Shop {
        std::int32_t suit = 0;
        std::int32_t discount = 0;
        std::int32_t pieceCount = 0;
    };

    struct Data {
        // An empty list is a different state from a null data pointer: here the payload exists but
        // holds no suit.
        std::vector<Shop> shop;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct Exchange {
    struct Data {
        std::int32_t gold = 0;
        std::int32_t diamond = 0;
        std::int32_t type = 0;
        std::int32_t ticket = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct CreateOrder {
    struct Data {
        // As wide as the orderId of the Notify request, so an order number above 2147483647 can go
        // back to the server without being cut.
        std::int64_t orderId = 0;
        std::int32_t id = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct Notify {
    struct Data {
        std::int32_t id = 0;
        std::int32_t diamond = 0;
        std::int32_t ticket = 0;
        // 1: this purchase used up the first-purchase offer.
        std::int32_t recharge = 0;
        // Package id of a suit granted with the purchase, 0 = none.
        std::int32_t suitId = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct Subscribe {
    struct Data {
        std::int32_t subscribe = 0;
        std::int32_t suitId = 0;
        std::int32_t type = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

struct WatchAd {
    struct Data {
        std::int32_t gold = 0;
        // Rewarded videos left today.
        std::int32_t count = 0;
        std::int32_t lookAdCount = 0;
        std::int32_t ticket = 0;
    };

    std::int32_t code = 0;
    std::shared_ptr<Data> data;
};

// Inner records are registered before the records that hold them, for example WishSuit::Shop, then
// WishSuit::Data, then WishSuit. A field added to a struct has to be added to its list too.
ZZ_JSON_RECORD(Save::Data, type, id)
ZZ_JSON_RECORD(Save, code, data)
ZZ_JSON_RECORD(UnlockGrid::Data, type, id, gold, diamond)
ZZ_JSON_RECORD(UnlockGrid, code, data)
ZZ_JSON_RECORD(UnlockItem::Data, id, gold, diamond)
ZZ_JSON_RECORD(UnlockItem, code, data)
ZZ_JSON_RECORD(Buy::Data, packageId, diamond, gold)
ZZ_JSON_RECORD(Buy, code, data)
ZZ_JSON_RECORD(WishSuit::Shop, suit, discount, pieceCount)
ZZ_JSON_RECORD(WishSuit::Data, shop)
ZZ_JSON_RECORD(WishSuit, code, data)
ZZ_JSON_RECORD(Exchange::Data, gold, diamond, type, ticket)
ZZ_JSON_RECORD(Exchange, code, data)
ZZ_JSON_RECORD(CreateOrder::Data, orderId, id)
ZZ_JSON_RECORD(CreateOrder, code, data)
ZZ_JSON_RECORD(Notify::Data, id, diamond, ticket, recharge, suitId)
ZZ_JSON_RECORD(Notify, code, data)
ZZ_JSON_RECORD(Subscribe::Data, subscribe, suitId, type)
ZZ_JSON_RECORD(Subscribe, code, data)
ZZ_JSON_RECORD(WatchAd::Data, gold, count, lookAdCount, ticket)
ZZ_JSON_RECORD(WatchAd, code, data)

} // namespace zereziv::BackMsg
