/*
 * Supplies the records that the JSON tests read and write, chosen to cover number widths, enums,
 * nesting, containers, references, raw JSON, inheritance and nested classes. The ZZ_JSON_RECORD
 * lines name the fields that take part, and the tests expect them in that order, so reordering a
 * list or changing a default changes expected texts.
 */
#pragma once

#include "engine/io/json/Json.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace jsontest {

// A negative enumerator shows whether the sign survives.
enum class Color : std::int32_t { Red = 0, Green = 2, Black = -1 };
// 200 does not fit a signed byte, where it would turn into -56.
enum class Slot : std::uint8_t { Head = 1, Feet = 200 };

struct Item {
    std::int32_t id = 0;
    std::int16_t count = 0;
    std::string name;
};
ZZ_JSON_RECORD(Item, id, count, name)

struct Info {
    std::string nick;
    float scale = 0.0f;
};
ZZ_JSON_RECORD(Info, nick, scale)

struct Login {
    std::string pid;
    std::int32_t type = 0;
    std::int64_t orderId = 0;
    std::vector<Item> items;
    // Null until set, and then written as null rather than left out.
    std::shared_ptr<Info> info;
};
ZZ_JSON_RECORD(Login, pid, type, orderId, items, info)

struct Empty {};
ZZ_JSON_RECORD(Empty)

struct Numbers {
    std::int16_t s = 0;
    std::int32_t i = 0;
    std::int64_t l = 0;
    std::uint8_t b = 0;
    std::uint16_t us = 0;
    std::uint32_t u = 0;
    std::uint64_t ul = 0;
    bool on = false;
    Color color = Color::Red;
    // Slot has no enumerator for zero, so an untouched field is written as 1.
    Slot slot = Slot::Head;
};
ZZ_JSON_RECORD(Numbers, s, i, l, b, us, u, ul, on, color, slot)

struct Reals {
    float f = 0.0f;
    double d = 0.0;
};
ZZ_JSON_RECORD(Reals, f, d)

// Non-zero defaults, to tell a missing key (kept) from null (the zero value).
struct Defaults {
    std::string name = "guest";
    std::int32_t level = 7;
    bool vip = true;
    float scale = 1.5f;
    Color color = Color::Green;
    std::vector<std::int32_t> ids{1, 2};
    Item inner{5, 1, "cap"};
    // Both pointers start out filled, so that a null in the text makes a visible difference.
    std::shared_ptr<Item> shared = std::make_shared<Item>();
    std::unique_ptr<Item> owned = std::make_unique<Item>();
    std::optional<std::int32_t> extra = 3;
    std::map<std::string, std::int32_t> counts{{"a", 1}};
    nlohmann::ordered_json value = 1;
};
ZZ_JSON_RECORD(Defaults, name, level, vip, scale, color, ids, inner, shared, owned, extra, counts, value)

struct Page {
    std::vector<Item> items;
};
ZZ_JSON_RECORD(Page, items)

struct Reply {
    std::int32_t code = 0;
    Page data;
};
ZZ_JSON_RECORD(Reply, code, data)

// A "JSON value" field: any JSON, kept as it is.
struct Save {
    std::int32_t id = 0;
    nlohmann::ordered_json param1;
};
ZZ_JSON_RECORD(Save, id, param1)

struct Base {
    std::int32_t uid = 0;
};
// Only the derived type is registered, and its list names the inherited uid along with its own
// tag.
struct Derived : Base {
    std::string tag;
};
ZZ_JSON_RECORD(Derived, uid, tag)

namespace shop {
struct SendMsg {
    struct Buy {
        std::string packageId;
        std::int32_t count = 0;
    };
};
ZZ_JSON_RECORD(SendMsg::Buy, packageId, count)
} // namespace shop

} // namespace jsontest
