/*
 * Keeps two independent selections, one for outfit pages and one for room pages, each with its
 * current and previous category. Setting a category shifts the current one into the previous, then
 * hides the previous page and shows the new one. The pages enter the maps from outside, so a
 * category may have none.
 */
#include "features/dressup/PanelManager.h"

#include "features/dressup/EquipBase.h"

namespace zereziv {
namespace {

// Null both for a category never registered and for an entry whose page is gone. Using find keeps
// a lookup from inserting an empty entry.
template <class Key> EquipBase* Page(const std::map<Key, engine::Ref<EquipBase>>& pages, Key key) {
    const auto found = pages.find(key);
    return found != pages.end() ? found->second.Get() : nullptr;
}

} // namespace

void PanelManager::CurrentType(BigEquipTypeID value) {
    beforeType = currentType;
    currentType = value;
    SelectButtonClick(value);
}

void PanelManager::RoomCurrentType(RoomEquipTypeID value) {
    roomBeforeType = roomCurrentType;
    roomCurrentType = value;
    roomSelectButtonClick(value);
}

void PanelManager::SelectButtonClick(BigEquipTypeID equipType) {
    if (Page(EquipDic_Camvas, equipType) == nullptr) {
        return;
    }
    // Hiding comes first because both categories can be the same: choosing the open tab again
    // hides its page and shows it again, while the reverse order would leave it hidden.
    DisBeforePanel();
    ActiveCurrentSelectPanel();
}

void PanelManager::roomSelectButtonClick(RoomEquipTypeID equipType) {
    if (Page(roomEquipDic_Camvas, equipType) == nullptr) {
        return;
    }
    roomDisBeforePanel();
    roomActiveCurrentSelectPanel();
}

void PanelManager::DisBeforePanel() {
    if (EquipBase* page = Page(EquipDic_Camvas, beforeType)) {
        page->Show(false);
    }
}

void PanelManager::ActiveCurrentSelectPanel() {
    if (EquipBase* page = Page(EquipDic_Camvas, currentType)) {
        page->Show(true);
    }
}

void PanelManager::roomDisBeforePanel() {
    if (EquipBase* page = Page(roomEquipDic_Camvas, roomBeforeType)) {
        page->Show(false);
    }
}

void PanelManager::roomActiveCurrentSelectPanel() {
    if (EquipBase* page = Page(roomEquipDic_Camvas, roomCurrentType)) {
        page->Show(true);
    }
}

} // namespace zereziv
