#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}

namespace zereziv {

// A button that closes the top panel.
class PanelBackButton : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Button> button;

    // Takes the button on its own object and makes a click close the top panel.
    void Start() override;

private:
    void Click();
};

} // namespace zereziv
