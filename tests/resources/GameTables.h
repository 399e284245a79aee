#pragma once

#include "tests/resources/TableRecords.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace resourcestest {

// Every packaged table, read once from the real resources folder.
struct GameTables {
    // Rows that did not read, tables that are missing or laid out wrongly.
    std::vector<std::string> problems;

    // By language: every "language_" and "code_" table that exists.
    std::map<std::string, std::vector<Language>> texts;
    std::map<std::string, std::vector<Code>> codes;

    std::vector<Country> countries;
    std::vector<Global> globals;
    std::vector<Pay> pays;
    std::vector<Sign> signs;
    std::vector<LikeReward> likeRewards;
    std::vector<GreenSign> greenSigns;
    std::vector<LoadingTip> tips;
    std::vector<BodyJsonObject> bodies;
    std::vector<RoomJsonObject> rooms;
    std::vector<SuitJsonObject> suits;
    std::vector<UnlockGrid> grids;
    std::vector<SpecialSuit> specialSuits;
    std::vector<ColorJsonObject> colors;
    std::vector<RoomJsonObject> defaultRoom;

    const BodyJsonObject* Body(std::int32_t id) const;
    const RoomJsonObject* Room(std::int32_t id) const;
    const SuitJsonObject* Suit(std::int32_t id) const;
    const ColorJsonObject* Color(std::int32_t id) const;
    const Global* Find(const std::string& key) const;

    static const GameTables& Packaged();
};

} // namespace resourcestest
