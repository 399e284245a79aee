#pragma once

#include "core/DataManager.h"
#include "zereziv/records/RoomJsonObject.h"
#include "zereziv/records/SuitJsonObject.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace resourcestest {

// The packaged tables as the game reads them, read once: the start-up load of a fresh install with
// English chosen, and every language's display-text and code tables through the game's table reader.
struct PackagedTables {
    // The store as the start-up load left it (the colour table read as well).
    std::shared_ptr<zereziv::DataManager> data;
    // Error lines of all the reading: repeated keys, malformed rows, missing tables.
    std::vector<std::string> errors;
    // Row counts of the "loaded" lines, by table.
    std::map<std::string, std::size_t> loaded;
    int dataLoadedBroadcasts = 0;

    // The suits in table order, and the default room.
    std::vector<zereziv::SuitJsonObject> suits;
    std::vector<zereziv::RoomJsonObject> defaultRoom;

    // By language: every "language_" and "code_" table, by text number or code.
    std::map<std::string, std::map<int, std::string>> texts;
    std::map<std::string, std::map<int, std::string>> codes;

    // Copies of the store's rows, in key order.
    std::vector<zereziv::BodyJsonObject> bodies;
    std::vector<zereziv::RoomJsonObject> rooms;
    std::vector<zereziv::ColorJsonObject> colors;
    std::vector<zereziv::SpecialSuit> specialSuits;
    std::vector<zereziv::GreenSign> greenSigns;

    const zereziv::BodyJsonObject* Body(std::int32_t id) const;
    const zereziv::RoomJsonObject* Room(std::int32_t id) const;
    const zereziv::SuitJsonObject* Suit(std::int32_t id) const;
    const zereziv::ColorJsonObject* Color(std::int32_t id) const;
    const zereziv::Global* Find(const std::string& key) const;

    static const PackagedTables& Get();
};

// Resource names under the resource folder that start with prefix, as the names that follow it.
std::vector<std::string> Suffixes(const std::string& prefix);

} // namespace resourcestest
