#pragma once

#include "server/Content.h"
#include "server/Db.h"

#include <cstdint>
#include <set>
#include <string_view>

namespace zereziv::server {

// What a player owns of the dress-up catalogue: single items and whole suits. An item counts as owned
// when it is a single item or belongs to an owned outfit suit. When a suit becomes owned its items stop
// being single items, because the client makes the cells of an owned suit's items itself and two cells of
// one item misbehave.
class Wardrobe {
public:
    static bool OwnsSuit(Db& db, std::int32_t pid, std::int32_t suit);
    static bool OwnsItem(Db& db, const Content& content, std::int32_t pid, std::int32_t item);
    static std::set<std::int32_t> Suits(Db& db, std::int32_t pid);

    // Adds a single item unless it is owned already; true when it was added.
    static bool GrantItem(Db& db, const Content& content, std::int32_t pid, std::int32_t item,
                          std::string_view source);
    // Adds the suit unless it is owned already; true when it was added.
    static bool GrantSuit(Db& db, const Content& content, std::int32_t pid, std::int32_t suit,
                          std::string_view source);
};

} // namespace zereziv::server
