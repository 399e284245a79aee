/*
 * Loads the packaged tables into one struct and answers lookups by id or key over it. The first
 * call of Packaged runs Load, which reads table after table through a single TableReader; the
 * reader collects problems as it goes, and Load copies that list at the end. Lookups scan the rows
 * in order and return pointers into the vectors, so a pointer holds only while its vector is alive
 * and unchanged.
 */
#include "tests/resources/GameTables.h"

#include "tests/resources/TableReader.h"

#include <algorithm>

namespace resourcestest {

namespace {

// The member pointer names the column to compare, so one linear search serves records whose id
// fields are named differently. The first match wins when ids repeat, and an id without a row
// gives null.
template <class Row, class Id>
const Row* FindRow(const std::vector<Row>& rows, Id Row::*member, std::int32_t id) {
    auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.*member == id; });
    return found == rows.end() ? nullptr : &*found;
}

GameTables Load() {
    TableReader reader(ZZ_RESOURCES_DIR);
    GameTables tables;
    // The suffix becomes the map key, so "language_English" is stored under "English".
    for (const auto& language : reader.Suffixes("language_")) {
        tables.texts[language] = reader.LineTable<Language>("language_" + language);
    }
    for (const auto& language : reader.Suffixes("code_")) {
        tables.codes[language] = reader.LineTable<Code>("code_" + language);
    }
    tables.countries = reader.LineTable<Country>("language");
    tables.globals = reader.LineTable<Global>("global");
    tables.pays = reader.LineTable<Pay>("total_pay");
    tables.signs = reader.LineTable<Sign>("sign_in");
    tables.likeRewards = reader.LineTable<LikeReward>("likedrewad");
    tables.greenSigns = reader.LineTable<GreenSign>("firstsign_in");
    tables.tips = reader.LineTable<LoadingTip>("tips");
    tables.bodies = reader.LineTable<BodyJsonObject>("total_zereziv");
    tables.rooms = reader.LineTable<RoomJsonObject>("total_room");
    tables.suits = reader.ArrayTable<SuitJsonObject>("total_suit");
    tables.grids = reader.ArrayTable<UnlockGrid>("bag_unlock");
    tables.specialSuits = reader.ArrayTable<SpecialSuit>("specialsuit");
    tables.colors = reader.LineTable<ColorJsonObject>("total_color");
    tables.defaultRoom = reader.ArrayTable<RoomJsonObject>("RoomSaveInit");
    // Taken last, since the copy would lack the problems of any table read after it.
    tables.problems = reader.Problems();
    return tables;
}

} // namespace

const BodyJsonObject* GameTables::Body(std::int32_t id) const {
    return FindRow(bodies, &BodyJsonObject::zerezivID, id);
}

const RoomJsonObject* GameTables::Room(std::int32_t id) const {
    return FindRow(rooms, &RoomJsonObject::zerezivId, id);
}

const SuitJsonObject* GameTables::Suit(std::int32_t id) const {
    return FindRow(suits, &SuitJsonObject::packageId, id);
}

const ColorJsonObject* GameTables::Color(std::int32_t id) const {
    return FindRow(colors, &ColorJsonObject::rowId, id);
}

const Global* GameTables::Find(const std::string& key) const {
    auto found =
        std::find_if(globals.begin(), globals.end(), [&](const Global& row) { return row.key == key; });
    return found == globals.end() ? nullptr : &*found;
}

const GameTables& GameTables::Packaged() {
    static const GameTables tables = Load();
    return tables;
}

} // namespace resourcestest
