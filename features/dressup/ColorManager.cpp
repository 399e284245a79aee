/*
 * Publishes the component through a static reference on waking, and sorts equipment categories
 * into the two hair ones and all others.
 */
#include "features/dressup/ColorManager.h"

#include "core/Unbuilt.h"

namespace zereziv {

void ColorManager::Awake() {
    // The last one to wake replaces any earlier instance.
    _instance = this;
}

void ColorManager::SetSprite(BigEquipTypeID bigEquipTypeID) {
    // The room editor's tools slide the palette.
    if (bigEquipTypeID == BigEquipTypeID::LiuHai || bigEquipTypeID == BigEquipTypeID::HouTouFa) {
        NotBuiltYet(Unbuilt::RoomEditor, "sliding the hair palette in");
    } else {
        NotBuiltYet(Unbuilt::RoomEditor, "sliding the hair palette out");
    }
}

} // namespace zereziv
