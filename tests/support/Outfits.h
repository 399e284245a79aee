#pragma once

#include "zereziv/records/BodyJsonObject.h"

#include <memory>
#include <vector>

namespace zereziv::testing {

// The items of the first outfit suit of the loaded tables, as the hub's doll wears a saved outfit.
std::vector<std::shared_ptr<BodyJsonObject>> FirstSuitItems();

} // namespace zereziv::testing
