#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace zereziv::SendMsg {

// Request bodies of the save slots, the shop and the purchases.

// One save slot: `type` 0 = outfit slot, 1 = room slot.
struct Save {
    struct Data {
        // The slot's item list: outfit items or room items, written with their own fields.
        nlohmann::ordered_json param1;
        std::optional<std::vector<std::uint8_t>> param2;
        nlohmann::ordered_json param3;
    };

    std::int32_t type = 0;
    std::int32_t id = 0;
    std::shared_ptr<Data> data;
};

struct UnlockGrid {
    std::int32_t type = 0;
    std::int32_t id = 0;
};

struct UnlockItem {
    std::int32_t zerezivId = 0;
};

struct Buy {
    // The suit's package id as decimal digits: the server takes it as text here.
    std::string packageId;
};

// Asks for the discounted suits of the shop.
struct WishSuit {};

struct CreateOrder {
    std::int32_t id = 0;
    std::int32_t type = 0;
};

struct Notify {
    std::string transactId;
    std::int64_t orderId = 0;
    std::int32_t id = 0;
};

struct Subscribe {
    std::int32_t subscribe = 0;
};

struct Exchange {
    std::int32_t type = 0;
};

struct WatchAd {
    std::int32_t type = 0;
};

ZZ_JSON_RECORD(Save::Data, param1, param2, param3)
ZZ_JSON_RECORD(Save, type, id, data)
ZZ_JSON_RECORD(UnlockGrid, type, id)
ZZ_JSON_RECORD(UnlockItem, zerezivId)
ZZ_JSON_RECORD(Buy, packageId)
ZZ_JSON_RECORD(WishSuit)
ZZ_JSON_RECORD(CreateOrder, id, type)
ZZ_JSON_RECORD(Notify, transactId, orderId, id)
ZZ_JSON_RECORD(Subscribe, subscribe)
ZZ_JSON_RECORD(Exchange, type)
ZZ_JSON_RECORD(WatchAd, type)

} // namespace zereziv::SendMsg
