/*
 * Colours one doll layer by drawing two overlay sprites above it and tinting the white one. Awake
 * looks up the layer's record holder, its own renderer and the overlays, and subscribes
 * ChangeColor to the colour event unless the controller belongs to a copy. Since the event carries
 * a category and not a layer, ChangeColor first compares both the category and the clone flag with
 * its own. Hair and clothes layers keep the applied code in their record, while a coat's record is
 * left without it.
 */
#include "zereziv/BodyColorCtr.h"

#include "engine/scene/ComponentRegistry.h"

#include "core/AssetsManager.h"
#include "core/ConstNumber.h"
#include "core/DataManager.h"
#include "core/EventManager.h"
#include "engine/core/Debug.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/SpriteRenderer.h"
#include "zereziv/BodyItem.h"
#include "zereziv/TintColor.h"

#include <string>

namespace zereziv {
namespace {

// Gives null when the parent has too few children, so that Awake can report the layer instead of
// reading past the end.
engine::SpriteRenderer* ChildRenderer(const engine::Transform& parent, std::size_t index) {
    return index < parent.childCount()
               ? parent.GetChild(index).gameObject().GetComponent<engine::SpriteRenderer>()
               : nullptr;
}

} // namespace

void BodyColorCtr::Declare(engine::ComponentType<BodyColorCtr>& type) {
    type.Field("isClone", &BodyColorCtr::isClone);
}

void BodyColorCtr::Awake() {
    if (!isClone) {
        listeners_.Add(EventManager::Instance(), &EventManager::BodyColorEvent,
                       EventManager::BodyColorDelegate(this, &BodyColorCtr::ChangeColor));
    }
    mySprite = GetComponent<engine::SpriteRenderer>();
    // The order of the children is fixed by the prepared layer: child 0 is the white overlay and
    // child 1 the line.
    line = ChildRenderer(transform(), 1);
    white = ChildRenderer(transform(), 0);
    bodyItem = GetComponent<BodyItem>();
    // Only a warning: the references stay null, and ChangeColor tests those it needs before it
    // uses them.
    if (mySprite == nullptr || line == nullptr || white == nullptr || bodyItem == nullptr) {
        engine::Debug::LogWarning("BodyColorCtr: layer \"" + name() +
                                  "\" needs a sprite renderer, a layer record and two overlay children");
    }
}

void BodyColorCtr::OnDestroy() {
    // From here on ChangeColor returns at its first test, even if a call still arrives.
    bodyItem = nullptr;
}

void BodyColorCtr::ChangeColor(BigEquipTypeID bigEquipTypeID, std::int16_t colorID, bool clone) {
    BodyItem* item = bodyItem.Get();
    if (clone != isClone || item == nullptr || !item->myJsonObject ||
        item->myJsonObject->BigEquipTypeID != bigEquipTypeID) {
        return;
    }
    engine::SpriteRenderer* whiteSr = white.Get();
    engine::SpriteRenderer* lineSr = line.Get();
    if (whiteSr == nullptr || lineSr == nullptr) {
        return;
    }
    const bool coat = bigEquipTypeID == BigEquipTypeID::WaiTao;
    // Held here: a clear below may put another record on the layer.
    const auto shown = item->myJsonObject;
    auto& record = *shown;
    // A coat is kept out of this branch: the default code still draws its overlays and sets their
    // order below, then stops before the tint.
    if (!coat && colorID == ConstNumber::DefaultColor) {
        whiteSr->sprite = nullptr;
        lineSr->sprite = nullptr;
        record.colorId = ConstNumber::DefaultColor;
        return;
    }

    auto assets = AssetsManager::Instance();
    lineSr->sprite = assets->GetBodyLine(record);
    whiteSr->sprite = assets->GetBodyWhite(record);
    // The overlays sit just above the layer: a base of 10 gives 11 for white and 12 for the line,
    // which keeps the outline on top of the tint.
    whiteSr->SetSortingOrder(record.layerIndex01 + 1);
    lineSr->SetSortingOrder(record.layerIndex01 + 2);
    if (coat) {
        // A coat's second index replaces the base used above; 0 means that the record gives none.
        if (record.layerIndex02 != 0) {
            whiteSr->SetSortingOrder(record.layerIndex02 + 1);
            lineSr->SetSortingOrder(record.layerIndex02 + 2);
        } else {
            whiteSr->SetSortingOrder(CoatWhiteOrder);
            lineSr->SetSortingOrder(CoatLineOrder);
        }
        if (colorID == ConstNumber::DefaultColor) {
            return;
        }
    }

    if (coat && colorID == ConstNumber::ClearHand) {
        auto& table = DataManager::Instance()->BodyJson();
        const auto found = table.find(ConstNumber::transparencyID);
        if (found == table.end() || !found->second) {
            engine::Debug::LogWarning("BodyColorCtr: the outfit table has no transparent item " +
                                      std::to_string(ConstNumber::transparencyID));
            // The coat keeps its record and the overlays already set above.
            return;
        }
        // The layer now points to the table's transparent row itself, not to a copy; its own
        // sprite has to follow, and the overlays of the former coat go.
        item->myJsonObject = found->second;
        if (engine::SpriteRenderer* own = mySprite.Get()) {
            own->sprite = assets->GetBodySprite(*found->second);
        }
        whiteSr->sprite = nullptr;
        lineSr->sprite = nullptr;
    }

    const auto tint = TintColor(colorID);
    if (!tint) {
        // A code without a tint leaves the white overlay's colour and the record's code as they
        // were.
        return;
    }
    changeColor = *tint;
    whiteSr->color = changeColor;
    if (!coat) {
        record.colorId = colorID;
    }
}

} // namespace zereziv
