/*
 * Shows the coin total as plain digits, rewriting the label when the coin change event is raised.
 */
#include "core/CoinUI.h"

#include "core/EventManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace zereziv {

void CoinUI::Awake() {
    mText = GetComponent<engine::Text>();
    const auto events = EventManager::Instance();
    events->CoinChangeEvent.Add(EventManager::CoinChangeDelegate(this, &CoinUI::UpdateShow));
    events_ = events;
}

// Removal goes through the weak reference, so destroying a label does not call Instance() again
// during teardown.
void CoinUI::OnDestroy() {
    if (const auto events = events_.lock()) {
        events->CoinChangeEvent.Remove(EventManager::CoinChangeDelegate(this, &CoinUI::UpdateShow));
    }
}

void CoinUI::UpdateShow(int coinSum) {
    if (mText) {
        mText->text = std::to_string(coinSum);
    }
}

} // namespace zereziv
