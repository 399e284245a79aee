#pragma once

#include "features/dressup/EquipBase.h"
#include "zereziv/records/BigEquipTypeID.h"

namespace zereziv {

// An outfit category page: it registers itself for the tab switch and as the grid of its category's cells.
class ScrollItem : public EquipBase {
public:
    static void Declare(engine::ComponentType<ScrollItem>& type);

    BigEquipTypeID myEquipType = BigEquipTypeID::None;

    void Start() override;
    void OnDestroy() override;
};

} // namespace zereziv
