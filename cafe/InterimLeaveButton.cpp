/*
 * Connects the click of the button on the same object to the cafe's bus: Awake adds the listener,
 * and Leave posts Relogin.
 */
#include "cafe/InterimLeaveButton.h"

#include "cafe/Controller.h"
#include "cafe/Notifier.h"
#include "engine/core/Debug.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace zereziv::cafe {

void InterimLeaveButton::Declare(engine::ComponentType<InterimLeaveButton>&) {}

void InterimLeaveButton::Awake() {
    if (auto* button = gameObject().GetComponent<engine::Button>()) {
        button->onClick.AddListener([this] { Leave(); });
    } else {
        engine::Debug::LogError("InterimLeaveButton: its object has no button");
    }
}

void InterimLeaveButton::Leave() {
    if (posted_) {
        return;
    }
    // Set before the dispatch, so a tap that arrives while Relogin is being handled already finds
    // it set.
    posted_ = true;
    if (Controller* bus = Controller::instance.Get()) {
        bus->ExcuteCommand(Notifier(Command::Relogin));
    }
}

} // namespace zereziv::cafe
