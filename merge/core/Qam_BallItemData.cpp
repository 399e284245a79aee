/*
 * Loads a cell's record from the preference store on first need and keeps it in a slot, so later
 * calls reach the same object. Both public methods check the index first. Item hands out a
 * reference into the slot: a write through it changes memory alone, while SetItem copies the
 * record into the slot and also stores both keys.
 */
#include "merge/core/Qam_BallItemData.h"

#include "engine/core/Debug.h"
#include "merge/core/Qam_PrefsData.h"

#include <stdexcept>
#include <string>

namespace zereziv {

void Qam_BallItemData::Check(int index) {
    if (index < 0 || index >= Slots) {
        const std::string message = "the board has no cell " + std::to_string(index);
        engine::Debug::Log("Qam_BallItemData: " + message);
        throw std::out_of_range(message);
    }
}

Qam_BallItemData& Qam_BallItemData::Item(int index) {
    Check(index);
    auto& slot = slots_[static_cast<std::size_t>(index)];
    if (!slot) {
        slot = std::make_unique<Qam_BallItemData>();
    }
    const auto prefs = Qam_PrefsData::Instance();
    if (slot->pos == -1) {
        slot->pos = prefs->GetInt(Qam_BallPos + std::to_string(index), index);
    }
    // An empty cell's level is -1 too, so it is asked from the store again on each call.
    if (slot->lv == -1) {
        slot->lv = prefs->GetInt(Qam_BallLv + std::to_string(index), -1);
    }
    return *slot;
}

void Qam_BallItemData::SetItem(int index, const Qam_BallItemData& record) {
    Check(index);
    auto& slot = slots_[static_cast<std::size_t>(index)];
    if (!slot) {
        slot = std::make_unique<Qam_BallItemData>();
    }
    slot->pos = record.pos;
    slot->lv = record.lv;
    const auto prefs = Qam_PrefsData::Instance();
    prefs->SetInt(Qam_BallPos + std::to_string(index), record.pos);
    prefs->SetInt(Qam_BallLv + std::to_string(index), record.lv);
}

} // namespace zereziv
