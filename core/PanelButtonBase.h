#pragma once

#include "core/PanelType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}

namespace zereziv {

// A button that opens the panel of a type set in the scene data.
class PanelButtonBase : public engine::MonoBehaviour {
public:
    PanelType panelType = PanelType::Dress;
    engine::Ref<engine::Button> button;

    // Takes the button on its own object and makes a click open the panel.
    void Start() override;

private:
    void Click();
};

} // namespace zereziv
