#include "core/SingleTon.h"

#include <set>

namespace zereziv {
namespace {

std::set<void (*)()>& Droppers() {
    static std::set<void (*)()> droppers;
    return droppers;
}

} // namespace

void SingleTons::DropAll() {
    // A manager's destructor may use another manager and make it again: drop until none is left.
    while (!Droppers().empty()) {
        const auto droppers = std::move(Droppers());
        Droppers().clear();
        for (void (*drop)() : droppers) {
            drop();
        }
    }
}

void SingleTons::Made(void (*drop)()) {
    Droppers().insert(drop);
}

} // namespace zereziv
