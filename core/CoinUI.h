#pragma once

#include "core/EventManager.h"
#include "core/TotalLabel.h"

namespace zereziv {

// The label of a gold counter.
class CoinUI final : public TotalLabel {
public:
    CoinUI() : TotalLabel(&EventManager::CoinChangeEvent) {}
};

} // namespace zereziv
