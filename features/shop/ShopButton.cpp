/*
 * Makes a toggle act as a shop tab: switching it on scales one list of objects up and another
 * down, then a coroutine waits a frame, resets the suit filter and presses the first active cell
 * of the tab's grid. The lists, the toggle and the tab's name can come from scene data through
 * Declare, so one class serves several tabs.
 */
#include "features/shop/ShopButton.h"

#include "core/PlayerManager.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "features/shop/ShopPanel.h"

namespace zereziv {

void ShopButton::Declare(engine::ComponentType<ShopButton>& type) {
    // These strings are the keys of the scene data and must keep matching it, even if a member is
    // renamed.
    type.Field("TarGetObject", &ShopButton::TarGetObject)
        .Field("DisObject", &ShopButton::DisObject)
        .Field("toggle", &ShopButton::toggle)
        .Field("Log", &ShopButton::Log);
}

void ShopButton::Awake() {
    // A toggle set in the scene wins over the one on the same object.
    if (!toggle) {
        toggle = GetComponent<engine::Toggle>();
    }
    if (toggle) {
        // The listener holds a handle, so a toggle that outlives this component calls nothing.
        toggle->onValueChanged.AddListener([self = engine::Ref<ShopButton>(this)](bool isOn) {
            if (self) {
                self->OnValueChanged(isOn);
            }
        });
    }
}

void ShopButton::OnValueChanged(bool isOn) {
    // Switching off needs no work: the tab being switched on hides objects through its own
    // DisObject list.
    if (!isOn) {
        return;
    }
    for (const auto& shown : TarGetObject) {
        if (shown) {
            shown->transform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        }
    }
    for (const auto& hidden : DisObject) {
        if (hidden) {
            // Shrinking x instead of deactivating keeps the object active, so its components go on
            // running.
            hidden->transform().SetLocalScale(engine::Vector3(HiddenScale, 1.0f, 1.0f));
        }
    }
    StartCoroutine(SelectFirstSuit());
}

engine::Routine ShopButton::SelectFirstSuit() {
    co_await engine::NextFrame{};
    if (Log == StoreTab) {
        co_return;
    }
    // Resetting the filter comes before the search, since a cell it had switched off would be
    // passed over below.
    if (ShopPanel::_instance) {
        ShopPanel::_instance->AllSuit();
    }
    auto* player = PlayerManager::Instance.Get();
    engine::Transform* grid = player != nullptr ? (Log == RoomTab ? player->RoomTaoTransform : player->TaoTransform).Get()
                                                : nullptr;
    if (grid == nullptr) {
        co_return;
    }
    for (engine::Transform* cell : grid->children()) {
        // With the first cell inactive and the second active, the second is pressed. The search
        // ends there even if that cell has no button.
        if (cell->gameObject().activeInHierarchy()) {
            if (auto* button = cell->gameObject().GetComponent<engine::Button>()) {
                button->Press();
            }
            co_return;
        }
    }
}

} // namespace zereziv
