#include "core/TotalLabel.h"

#include "core/EventManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace zereziv {

void TotalLabel::Awake() {
    mText = GetComponent<engine::Text>();
    const auto events = EventManager::Instance();
    ((*events).*event_).Add(EventManager::CoinChangeDelegate(this, &TotalLabel::UpdateShow));
    events_ = events;
}

void TotalLabel::OnDestroy() {
    if (const auto events = events_.lock()) {
        ((*events).*event_).Remove(EventManager::CoinChangeDelegate(this, &TotalLabel::UpdateShow));
    }
}

void TotalLabel::UpdateShow(int coinSum) {
    if (mText) {
        mText->text = std::to_string(coinSum);
    }
}

} // namespace zereziv
