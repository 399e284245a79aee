/*
 * Returns a doll to its bare state by resetting the permanent layers and destroying the children
 * after them. Start hooks Clear to the button and looks up the main doll's layers; Clear then
 * finds the doll anew and calls OnClickClear. That method puts default records on the hair layers,
 * sends colour changes for the controllers to apply, and removes the added layers last. CloneClear
 * takes only this last step, so it needs neither an instance nor the looked-up layers.
 */
#include "zereziv/ClearZereziv.h"

#include "engine/scene/ComponentRegistry.h"

#include "core/AssetsManager.h"
#include "core/ConstNumber.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/PlayerManager.h"
#include "engine/core/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteRenderer.h"
#include "zereziv/BodyItem.h"
#include "zereziv/InitColor.h"

#include <string>

namespace zereziv {

void ClearZereziv::Declare(engine::ComponentType<ClearZereziv>& type) {
    type.Field("FrontHairItem", &ClearZereziv::FrontHairItem)
        .Field("FrontHairItemsr", &ClearZereziv::FrontHairItemsr)
        .Field("backHairItem", &ClearZereziv::backHairItem)
        .Field("backHairItemsr", &ClearZereziv::backHairItemsr)
        .Field("clothesItem", &ClearZereziv::clothesItem)
        .Field("clothesItemsr", &ClearZereziv::clothesItemsr)
        .Field("maxEnum", &ClearZereziv::maxEnum)
        .Method("Clear", &ClearZereziv::Clear);
}

void ClearZereziv::Awake() {
    _instance = this;
}

void ClearZereziv::Start() {
    // Hooked up before the doll is looked for, so the button works even if the doll appears later;
    // the layer references then stay as scene data left them.
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.AddListener(*this, &ClearZereziv::Clear);
    }
    engine::Transform* doll =
        PlayerManager::Instance ? PlayerManager::Instance->PlayerTransform.Get() : nullptr;
    if (doll == nullptr) {
        engine::Debug::LogWarning("ClearZereziv: there is no main doll to clear");
        return;
    }
    // A name that is not found leaves both references untouched, so values from scene data
    // survive.
    auto layer = [doll](const char* name, engine::Ref<BodyItem>& item,
                        engine::Ref<engine::SpriteRenderer>& sr) {
        if (engine::Transform* child = doll->Find(name)) {
            item = child->gameObject().GetComponent<BodyItem>();
            sr = child->gameObject().GetComponent<engine::SpriteRenderer>();
        }
    };
    layer("FrontHair", FrontHairItem, FrontHairItemsr);
    layer("backHair", backHairItem, backHairItemsr);
    layer("clothes", clothesItem, clothesItemsr);
}

void ClearZereziv::Clear() {
    engine::Transform* doll =
        PlayerManager::Instance ? PlayerManager::Instance->PlayerTransform.Get() : nullptr;
    if (doll == nullptr) {
        engine::Debug::LogWarning("ClearZereziv: there is no main doll to clear");
        return;
    }
    OnClickClear(*doll, true);
}

// Only the removal of added layers uses targetParent; the hair and the colour changes concern the
// main doll whichever transform is passed.
void ClearZereziv::OnClickClear(engine::Transform& targetParent, bool clearBody) {
    // The default records must be in place before the colour changes: BodyColorCtr writes the code
    // into the record its layer holds at that moment. The other way round, the former hair's
    // record would be reset and the default one could keep an old tint.
    PutDefault(backHairItem, backHairItemsr, ConstNumber::DefaultBackHairID);
    PutDefault(FrontHairItem, FrontHairItemsr, ConstNumber::DefaultFrontHairID);

    const auto events = EventManager::Instance();
    // The last argument, false, addresses the main doll's controllers; those of copies ignore the
    // change.
    events->BodyColorChange(BigEquipTypeID::LiuHai, ConstNumber::DefaultColor, false);
    events->BodyColorChange(BigEquipTypeID::HouTouFa, ConstNumber::DefaultColor, false);
    if (clearBody) {
        // For a coat this code swaps in the transparent item instead of tinting, so the layer
        // stays and shows that item.
        events->BodyColorChange(BigEquipTypeID::WaiTao, ConstNumber::ClearHand, false);
    } else if (InitColor::_instance) {
        // Has to follow the two default codes above, which would otherwise take the palette's
        // colour off again.
        InitColor::_instance->ResetBodyColor();
    } else {
        engine::Debug::LogWarning("ClearZereziv: there is no hair palette to take the colour from");
    }
    DestroyAddedLayers(targetParent);
}

void ClearZereziv::CloneClear(engine::Transform& targetParent) {
    DestroyAddedLayers(targetParent);
}

// Both the table row and the layer are checked before anything is written, so record and sprite
// change together or not at all.
void ClearZereziv::PutDefault(const engine::Ref<BodyItem>& layer,
                              const engine::Ref<engine::SpriteRenderer>& renderer, int id) {
    auto& table = DataManager::Instance()->BodyJson();
    const auto row = table.find(id);
    if (row == table.end() || !row->second) {
        engine::Debug::LogWarning("ClearZereziv: the outfit table has no item " + std::to_string(id));
        return;
    }
    BodyItem* item = layer.Get();
    engine::SpriteRenderer* sr = renderer.Get();
    if (item == nullptr || sr == nullptr) {
        engine::Debug::LogWarning("ClearZereziv: the main doll lacks the layer for item " +
                                  std::to_string(id));
        return;
    }
    // The layer shares the table's row, so a colour code stored later lands in the table as well.
    item->myJsonObject = row->second;
    // Sets the sprite directly, not through BodyItem::ChangeMyImageSprite, so the layer's sorting
    // order stays as it is.
    sr->sprite = AssetsManager::Instance()->GetBodySprite(*row->second);
}

// Goes by position alone: the permanent layers must be the first four children. Of six children,
// those at index 4 and 5 go; with four or fewer nothing happens.
void ClearZereziv::DestroyAddedLayers(engine::Transform& targetParent) {
    // The destruction takes effect at the end of the frame, so the indexes stay valid meanwhile.
    for (std::size_t i = PermanentLayers; i < targetParent.childCount(); ++i) {
        targetParent.world().Destroy(targetParent.GetChild(i).gameObject());
    }
}

} // namespace zereziv
