/*
 * Connects a click on the button of its own object to opening the panel named by panelType;
 * without a button it logs an error and stays unconnected.
 */
#include "core/PanelButtonBase.h"

#include "core/PanelController.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace zereziv {

void PanelButtonBase::Start() {
    button = GetComponent<engine::Button>();
    if (button == nullptr) {
        engine::Debug::LogError("PanelButtonBase: \"" + name() + "\" has no button");
        return;
    }
    button->onClick.AddListener(*this, &PanelButtonBase::Click);
}

void PanelButtonBase::Click() {
    SingleTon<PanelController>::Instance()->EnterPanel(panelType);
}

} // namespace zereziv
