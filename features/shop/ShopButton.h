#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Toggle;
} // namespace engine

namespace zereziv {

// A tab of the suit shop on its toggle: switched on, it shows its objects, hides the others and, a frame
// later, selects the first shown suit of its grid (the store tab selects nothing).
class ShopButton : public engine::MonoBehaviour {
public:
    // Log of the currency store tab and of the room suit tab; any other marks the outfit suit tab.
    static inline const std::string StoreTab = "StoreButton";
    static inline const std::string RoomTab = "RoomSuitButton";
    static constexpr float HiddenScale = 0.000001f;

    static void Declare(engine::ComponentType<ShopButton>& type);

    std::vector<engine::Ref<engine::GameObject>> TarGetObject;
    std::vector<engine::Ref<engine::GameObject>> DisObject;
    engine::Ref<engine::Toggle> toggle;
    std::string Log;

    void Awake() override;

    void OnValueChanged(bool isOn);

private:
    // The frame after the switch: the first suit of the tab's grid that is shown.
    engine::Routine SelectFirstSuit();
};

} // namespace zereziv
