/*
 * Enters an outfit page in two maps under its category: PanelManager finds the page to show there,
 * and DataManager the transform that serves as grid. Both entries are made in Start and removed in
 * OnDestroy, and they belong to the first live page of a category.
 */
#include "features/dressup/ScrollItem.h"

#include "core/DataManager.h"
#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/UiFieldCodecs.h"
#include "features/dressup/PanelManager.h"

namespace zereziv {

void ScrollItem::Declare(engine::ComponentType<ScrollItem>& type) {
    type.Field<engine::Ref<engine::Transform>>("targetParent", &ScrollItem::targetParent).Field("myEquipType", &ScrollItem::myEquipType);
}

void ScrollItem::Start() {
    // Stands in for the base class's Start, which is not called from here.
    FindCanvasGroup();
    auto& pages = PanelManager::Instance()->EquipDic_Camvas;
    auto& grids = DataManager::Instance()->GridEquipToTransform();
    // A page of a scene that is gone no longer holds its category.
    auto& page = pages[myEquipType];
    // The index above creates an empty entry for a new category, and page refers to the entry
    // itself, so the assignment below fills the map. A duplicate leaves before touching either
    // map.
    if (page) {
        engine::Debug::LogError("ScrollItem: a second page for " + engine::EnumToString(myEquipType) +
                                " (\"" + gameObject().name() + "\"); the first one is kept");
        return;
    }
    page = this;
    grids[myEquipType] = &transform();
}

void ScrollItem::OnDestroy() {
    auto& pages = PanelManager::Instance()->EquipDic_Camvas;
    // The identity check protects the first page: when a rejected duplicate is destroyed, the
    // entries of the page that was kept stay in place.
    if (const auto found = pages.find(myEquipType); found != pages.end() && found->second == this) {
        pages.erase(found);
        DataManager::Instance()->GridEquipToTransform().erase(myEquipType);
    }
}

} // namespace zereziv
