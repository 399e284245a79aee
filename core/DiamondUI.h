#pragma once

#include "core/EventManager.h"
#include "core/TotalLabel.h"

namespace zereziv {

// The label of a diamond counter.
class DiamondUI final : public TotalLabel {
public:
    DiamondUI() : TotalLabel(&EventManager::DiamondChangeEvent) {}
};

} // namespace zereziv
