/*
 * Fills a list with one pooled row per item of the suit selected in DataManager, then opens it by
 * widening the panel. Closing returns the rows to the pool, so each opening starts from an empty
 * grid. Because rows are reused, scale, position, picture and label visibility are set again each
 * time.
 */
#include "features/shop/DetailPanel.h"

#include "core/AssetsManager.h"
#include "core/CallBack.h"
#include "core/ConstNumber.h"
#include "core/DataManager.h"
#include "core/EventType.h"
#include "core/LanguageText.h"
#include "core/ObjectPool.h"
#include "core/PanelController.h"
#include "core/PlayerManager.h"
#include "core/RequiredChild.h"
#include "engine/core/Debug.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/shop/SuitItem.h"

#include <vector>

namespace zereziv {

void DetailPanel::OnPanelCreated() {
    // Both counts are checked before the children are reached. A panel with a single child fails
    // the first test, and Grid stays null, so no rows are shown.
    if (transform().childCount() > 1 && transform().GetChild(1).childCount() > 0) {
        Grid = &transform().GetChild(1).GetChild(0);
    } else {
        engine::Debug::LogError("DetailPanel: the panel's second child holds no row grid");
    }
    if (auto* back = RequiredChild<engine::Button>(*this, "Back")) {
        back->onClick.AddListener([] { PanelController::Instance()->BackFunction(); });
    }
    listeners_.Add(EventType::DataLoaded, CallBack<>(this, &DetailPanel::Init));
}

void DetailPanel::Init() {
    SetLanguageText(RequiredChild<engine::Text>(*this, "Text"), TitleText, "DetailPanel");
}

engine::GameObject* DetailPanel::TakeRow() {
    engine::GameObject* row = ObjectPool::Instance()->GetObj(RowFolder, RowName);
    if (row == nullptr || !Grid) {
        return nullptr;
    }
    // The row is attached without keeping its world placement, then given its own scale and
    // position, since a reused row may still carry those of its last use. On a pad the scale is
    // padScale, otherwise 1.
    row->transform().SetParent(Grid.Get(), false);
    const bool pad = PlayerManager::Instance && PlayerManager::Instance->IsPad;
    const float scale = pad ? ConstNumber::padScale : 1.0f;
    row->transform().SetLocalScale(engine::Vector3(scale, scale, scale));
    row->transform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    return row;
}

void DetailPanel::ON_OnPanelEnterFromPre() {
    const auto data = DataManager::Instance();
    // The selected cell may be unset, or lack its component or data; the panel then still opens,
    // with no rows.
    const SuitItem* cell = data->CurrentSuitItem ? data->CurrentSuitItem->GetComponent<SuitItem>() : nullptr;
    if (cell != nullptr && cell->myJsonObject) {
        const SuitJsonObject& suit = *cell->myJsonObject;
        // The kind of suit decides which catalogue the item ids are looked up in, and whether rows
        // carry a tag.
        const bool room = suit.dressType == 1;
        const auto assets = AssetsManager::Instance();
        for (const int id : suit.group.itemId) {
            std::shared_ptr<engine::Sprite> picture;
            int tag = 0;
            if (room) {
                const auto found = data->RoomJson().find(id);
                if (found != data->RoomJson().end() && found->second) {
                    picture = assets->GetGridSprite(*found->second);
                }
            } else {
                const auto found = data->BodyJson().find(id);
                if (found != data->BodyJson().end() && found->second) {
                    picture = assets->GetGridSprite(*found->second);
                    tag = found->second->tag;
                }
            }
            // Reached for an id missing from the catalogue, for an empty entry, and when no sprite
            // came back. The check comes before TakeRow, so a skipped item takes no row from the
            // pool.
            if (!picture) {
                engine::Debug::LogWarning("DetailPanel: suit " + std::to_string(suit.packageId) + " names item " +
                                          std::to_string(id) + ", which the catalogue lacks; skipped");
                continue;
            }
            engine::GameObject* row = TakeRow();
            if (row == nullptr || row->transform().childCount() < 2) {
                continue;
            }
            if (auto* image = row->transform().GetChild(0).gameObject().GetComponent<engine::Image>()) {
                image->sprite = picture;
            }
            // Inactive objects are searched too: a row last used for a room suit has its label's
            // holder switched off, and the text could not be found again otherwise.
            auto* label = row->transform().GetChild(1).gameObject().GetComponentInChildren<engine::Text>(true);
            if (label == nullptr || label->transform().parent() == nullptr) {
                continue;
            }
            // Set in both directions, because a pooled row keeps the state of its last use. The
            // item's tag serves below as the number of the text to display.
            label->transform().parent()->gameObject().SetActive(!room);
            if (!room) {
                SetLanguageText(label, tag, "DetailPanel");
            }
        }
    }
    engine::DOScaleX(transform(), 1.0f, Seconds);
}

// Without this the next opening would add its rows below the old ones: a suit of four items opened
// twice would list eight.
void DetailPanel::CC_OnPanelExitToPre() {
    if (Grid) {
        // A copy of the child list, as recycling may take a row out of Grid and change the
        // original during the loop.
        const std::vector<engine::Transform*> rows = Grid->children();
        for (engine::Transform* row : rows) {
            ObjectPool::Instance()->RecycleObj(row->gameObject());
        }
    }
    engine::DOScaleX(transform(), 0.0f, Seconds);
}

} // namespace zereziv
