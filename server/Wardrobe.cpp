/*
 * Answers what a player owns and adds to it, from two tables: owned_items for single items and
 * owned_suits for whole suits. Ownership of an item is worked out from both, so the grant methods
 * ask the Owns methods first and insert only what is new.
 */
#include "server/Wardrobe.h"

#include <algorithm>

namespace zereziv::server {

bool Wardrobe::OwnsSuit(Db& db, std::int32_t pid, std::int32_t suit) {
    auto select = db.Prepare("SELECT 1 FROM owned_suits WHERE pid = ? AND suit_id = ?");
    select.Bind(1, pid).Bind(2, suit);
    return select.Step();
}

std::set<std::int32_t> Wardrobe::Suits(Db& db, std::int32_t pid) {
    auto select = db.Prepare("SELECT suit_id FROM owned_suits WHERE pid = ?");
    select.Bind(1, pid);
    std::set<std::int32_t> suits;
    while (select.Step()) {
        suits.insert(static_cast<std::int32_t>(select.Int(0)));
    }
    return suits;
}

bool Wardrobe::OwnsItem(Db& db, const Content& content, std::int32_t pid, std::int32_t item) {
    auto select = db.Prepare("SELECT 1 FROM owned_items WHERE pid = ? AND item_id = ?");
    select.Bind(1, pid).Bind(2, item);
    if (select.Step()) {
        return true;
    }
    // No single row, so look through the owned suits. Ids that the content does not know are
    // skipped, and room suits do not make their items owned.
    for (auto id : Suits(db, pid)) {
        const SuitJsonObject* suit = content.FindSuit(id);
        if (suit != nullptr && suit->dressType != Content::kRoomSuit &&
            std::find(suit->group.itemId.begin(), suit->group.itemId.end(), item) !=
                suit->group.itemId.end()) {
            return true;
        }
    }
    return false;
}

bool Wardrobe::GrantItem(Db& db, const Content& content, std::int32_t pid, std::int32_t item,
                         std::string_view source) {
    // Looks at suits as well, so an item that came with an outfit suit never gets a single row
    // beside it.
    if (OwnsItem(db, content, pid, item)) {
        return false;
    }
    auto insert = db.Prepare("INSERT INTO owned_items(pid, item_id, source) VALUES(?, ?, ?)");
    insert.Bind(1, pid).Bind(2, item).Bind(3, source);
    insert.Run();
    return true;
}

bool Wardrobe::GrantSuit(Db& db, const Content& content, std::int32_t pid, std::int32_t suit,
                         std::string_view source) {
    if (OwnsSuit(db, pid, suit)) {
        return false;
    }
    auto insert = db.Prepare("INSERT INTO owned_suits(pid, suit_id, source) VALUES(?, ?, ?)");
    insert.Bind(1, pid).Bind(2, suit).Bind(3, source);
    insert.Run();
    const SuitJsonObject* row = content.FindSuit(suit);
    // A suit unknown to the content is still recorded as owned; there is just no item list to
    // clear.
    if (row != nullptr && row->dressType != Content::kRoomSuit) {
        for (auto item : row->group.itemId) {
            // A player holding item 5 who gains an outfit suit of items 5 and 6 loses the single
            // row for 5, yet OwnsItem stays true through the suit. The row's source goes with it.
            auto erase = db.Prepare("DELETE FROM owned_items WHERE pid = ? AND item_id = ?");
            erase.Bind(1, pid).Bind(2, item);
            erase.Run();
        }
    }
    return true;
}

} // namespace zereziv::server
