#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <memory>

namespace engine {
class Text;
}

namespace zereziv {

class EventManager;

// The label of a gold counter: it shows the player's gold total each time the total is stored.
class CoinUI : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> mText;

    void Awake() override;
    void OnDestroy() override;

    // Writes the total as decimal text.
    void UpdateShow(int coinSum);

private:
    // The change events subscribed to; the managers may be dropped and made anew meanwhile.
    std::weak_ptr<EventManager> events_;
};

} // namespace zereziv
