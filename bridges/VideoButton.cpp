/*
 * On start, hooks the Button of its own game object so that a click goes to the Ads panel; without
 * a Button it logs an error and does nothing.
 */
#include "bridges/VideoButton.h"

#include "core/PanelController.h"
#include "core/PanelType.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace zereziv {

void VideoButton::Start() {
    button = GetComponent<engine::Button>();
    if (!button) {
        engine::Debug::LogError("VideoButton: no button on \"" + gameObject().name() + "\"");
        return;
    }
    button->onClick.AddListener([] { PanelController::Instance()->GotoPanel(PanelType::Ads); });
}

} // namespace zereziv
