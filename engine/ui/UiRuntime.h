#pragma once

#include "engine/ui/ColliderMouseEvents.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"

#include <memory>

namespace engine {

class World;

// The user interface of one world: in the pointer-event phase the canvases follow the screen, then the
// pointer events and the collider mouse events run; at the end of the frame the canvases follow the screen
// again and the dirty layouts are rebuilt, before anything is drawn. Input is sampled by the input system,
// which the owner installs in the input phase.
class UiRuntime {
public:
    explicit UiRuntime(World& world);
    UiRuntime(const UiRuntime&) = delete;
    UiRuntime& operator=(const UiRuntime&) = delete;

    EventSystem& eventSystem() { return eventSystem_; }
    ColliderMouseEvents& colliderMouseEvents() { return colliderMouse_; }
    LayoutRebuilder& layouts() { return layouts_; }

    // Root canvases take the current screen size and scale.
    static void RefreshCanvases(World& world);

private:
    World& world_;
    EventSystem eventSystem_;
    ColliderMouseEvents colliderMouse_;
    LayoutRebuilder layouts_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace engine
