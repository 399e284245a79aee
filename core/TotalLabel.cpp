/*
 * Ties a text label to one integer change event of EventManager, so that each raised value
 * replaces the label's text.
 */
#include "core/TotalLabel.h"

#include "core/EventManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace zereziv {

void TotalLabel::Awake() {
    mText = GetComponent<engine::Text>();
    listeners_.Add(EventManager::Instance(), event_,
                   EventManager::CoinChangeDelegate(this, &TotalLabel::UpdateShow));
}

void TotalLabel::UpdateShow(int coinSum) {
    // Without a Text component the value is ignored.
    if (mText) {
        mText->text = std::to_string(coinSum);
    }
}

} // namespace zereziv
