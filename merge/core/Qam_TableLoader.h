#pragma once

#include "engine/time/Routine.h"

namespace zereziv {

// Loads the merge game's nine tables into the data store, one after another, each waiting for its load.
// A missing table, a row that does not read and a repeated key are reported and left out; values the game
// cannot run on are reported and held to what it can.
class Qam_TableLoader {
public:
    Qam_TableLoader() = delete;

    static engine::Routine InitTable();
};

} // namespace zereziv
