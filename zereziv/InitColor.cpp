/*
 * Waits for the login data event, then clicks the last child of its own transform, so the starting
 * colour goes through the swatch's own click listeners. Init retries on a timer until children
 * exist, and isInit stops later events from clicking again.
 */
#include "zereziv/InitColor.h"

#include "engine/scene/ComponentRegistry.h"

#include "core/CallBack.h"
#include "core/EventCenter.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

namespace zereziv {

void InitColor::Declare(engine::ComponentType<InitColor>& type) {
    type.Field("isInit", &InitColor::isInit).Method("Init", &InitColor::Init);
}

void InitColor::Awake() {
    _instance = this;
    listeners_.Add(EventType::NetDataLoaded, CallBack<>(this, &InitColor::Init));
}

void InitColor::Init() {
    if (isInit) {
        return;
    }
    if (transform().childCount() == 0) {
        // isInit is still false here, so the delayed call repeats the whole check.
        Invoke("Init", RetryDelay);
        return;
    }
    ResetBodyColor();
    // Set even when no button was found, so that case is not retried.
    isInit = true;
}

void InitColor::ResetBodyColor() {
    const std::size_t count = transform().childCount();
    auto* swatch =
        count != 0 ? transform().GetChild(count - 1).gameObject().GetComponent<engine::Button>() : nullptr;
    if (swatch == nullptr) {
        engine::Debug::LogWarning("InitColor: the palette has no swatch to click");
        return;
    }
    swatch->onClick.Invoke();
}

} // namespace zereziv
