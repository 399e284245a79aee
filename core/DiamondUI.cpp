/*
 * Shows the diamond total as the text of the label on its own object. Awake finds the label and
 * subscribes UpdateShow to the diamond event, and OnDestroy unsubscribes only while the event
 * manager it remembered still exists.
 */
#include "core/DiamondUI.h"

#include "core/EventManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace zereziv {

void DiamondUI::Awake() {
    mText = GetComponent<engine::Text>();
    const auto events = EventManager::Instance();
    events->DiamondChangeEvent.Add(EventManager::CoinChangeDelegate(this, &DiamondUI::UpdateShow));
    events_ = events;
}

void DiamondUI::OnDestroy() {
    if (const auto events = events_.lock()) {
        // Removal passes a freshly built delegate, so it has to name the same object and method as
        // the one added in Awake.
        events->DiamondChangeEvent.Remove(EventManager::CoinChangeDelegate(this, &DiamondUI::UpdateShow));
    }
}

void DiamondUI::UpdateShow(int coinSum) {
    if (mText) {
        mText->text = std::to_string(coinSum);
    }
}

} // namespace zereziv
