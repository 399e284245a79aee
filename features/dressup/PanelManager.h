#pragma once

#include "core/SingleTon.h"
#include "engine/scene/Object.h"
#include "zereziv/records/BigEquipTypeID.h"
#include "zereziv/records/RoomEquipTypeID.h"

#include <map>

namespace zereziv {

class EquipBase;

// Switches between the category pages of the dress-up screen's tabs and of the room editor's tabs: the
// page of the tab chosen shows, the page shown before hides.
class PanelManager : public SingleTon<PanelManager> {
public:
    // The outfit category pages and the room category pages, each registered by itself.
    std::map<BigEquipTypeID, engine::Ref<EquipBase>> EquipDic_Camvas;
    std::map<RoomEquipTypeID, engine::Ref<EquipBase>> roomEquipDic_Camvas;

    BigEquipTypeID currentType = BigEquipTypeID::None;
    BigEquipTypeID beforeType = BigEquipTypeID::None;
    RoomEquipTypeID roomCurrentType = RoomEquipTypeID::None;
    RoomEquipTypeID roomBeforeType = RoomEquipTypeID::None;

    BigEquipTypeID CurrentType() const { return currentType; }
    // Remembers the tab shown until now and shows the page of value.
    void CurrentType(BigEquipTypeID value);
    RoomEquipTypeID RoomCurrentType() const { return roomCurrentType; }
    void RoomCurrentType(RoomEquipTypeID value);

    // Nothing for a category without a page.
    void SelectButtonClick(BigEquipTypeID equipType);
    void roomSelectButtonClick(RoomEquipTypeID equipType);

private:
    void DisBeforePanel();
    void ActiveCurrentSelectPanel();
    void roomDisBeforePanel();
    void roomActiveCurrentSelectPanel();
};

} // namespace zereziv
