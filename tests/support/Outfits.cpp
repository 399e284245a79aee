/*
 * Collects the body rows of the first suit whose dressType is 0, leaving out item ids that have no
 * row.
 */
#include "tests/support/Outfits.h"

#include "core/DataManager.h"

namespace zereziv::testing {

std::vector<std::shared_ptr<BodyJsonObject>> FirstSuitItems() {
    const auto store = DataManager::Instance();
    std::vector<std::shared_ptr<BodyJsonObject>> items;
    for (const auto& [id, suit] : store->TaoJson()) {
        if (suit->dressType != 0) {
            continue;
        }
        for (const int item : suit->group.itemId) {
            if (const auto row = store->BodyJson().find(item); row != store->BodyJson().end()) {
                items.push_back(row->second);
            }
        }
        // Ends the search even when none of the suit's items had a row, so the result can be
        // empty.
        break;
    }
    return items;
}

} // namespace zereziv::testing
