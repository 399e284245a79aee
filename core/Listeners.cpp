/*
 * Runs the stored removals from a local list, so a second RemoveAll finds nothing.
 */
#include "core/Listeners.h"

#include <utility>

namespace zereziv {

void Listeners::RemoveAll() {
    auto removals = std::move(removals_);
    removals_.clear();
    for (auto removal = removals.rbegin(); removal != removals.rend(); ++removal) {
        (*removal)();
    }
}

} // namespace zereziv
