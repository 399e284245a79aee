#pragma once

#include <span>
#include <string_view>

namespace zereziv::server {

// The database schema as forward-only migrations: entry i brings a database from version i to i + 1.
// A released migration is never edited; a change is a new entry at the end.
class Schema {
public:
    static std::span<const std::string_view> Migrations();
};

} // namespace zereziv::server
