/*
 * Gives each object a slot and generation, and turns such a pair back into a pointer. Destruction
 * frees the slot and changes its generation, so a pair taken at generation 1 no longer resolves
 * once the slot is reused at 2.
 */
#include "engine/scene/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

} // namespace

Object::Object() {
    auto& table = Table();
    if (!table.free.empty()) {
        slot_ = table.free.back();
        table.free.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    auto& slot = table.slots[slot_];
    slot.object = this;
    generation_ = slot.generation;
}

Object::~Object() {
    auto& table = Table();
    auto& slot = table.slots[slot_];
    slot.object = nullptr;
    // Wraps to 1 because Ref uses generation 0 for an empty handle.
    slot.generation = slot.generation == UINT32_MAX ? 1 : slot.generation + 1;
    table.free.push_back(slot_);
}

Object* Object::Resolve(std::uint32_t slot, std::uint32_t generation) {
    auto& table = Table();
    if (slot >= table.slots.size()) {
        return nullptr;
    }
    const auto& entry = table.slots[slot];
    return entry.generation == generation ? entry.object : nullptr;
}

} // namespace engine
