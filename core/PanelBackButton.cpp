/*
 * Connects a click on the button of its own object to the panel controller, which decides what
 * closing means; without a button it logs an error and stays unconnected.
 */
#include "core/PanelBackButton.h"

#include "core/PanelController.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace zereziv {

void PanelBackButton::Start() {
    button = GetComponent<engine::Button>();
    if (button == nullptr) {
        engine::Debug::LogError("PanelBackButton: \"" + name() + "\" has no button");
        return;
    }
    button->onClick.AddListener(*this, &PanelBackButton::Click);
}

void PanelBackButton::Click() {
    SingleTon<PanelController>::Instance()->BackFuntion();
}

} // namespace zereziv
