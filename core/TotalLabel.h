#pragma once

#include "core/ChangeEvent.h"
#include "core/Listeners.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <memory>

namespace engine {
class Text;
}

namespace zereziv {

class EventManager;

// A counter label: it shows one of the player's totals each time that total is stored, from the first
// assignment on (nothing is written at creation).
class TotalLabel : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> mText;

    void Awake() override;

    // Writes the total as decimal text.
    void UpdateShow(int coinSum);

protected:
    using TotalEvent = ChangeEvent<EventManager, int> EventManager::*;
    explicit TotalLabel(TotalEvent event) : event_(event) {}

private:
    TotalEvent event_;
    // The change events subscribed to; the managers may be dropped and made anew meanwhile.
    Listeners listeners_;
};

} // namespace zereziv
