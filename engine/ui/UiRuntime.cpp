/*
 * Hooks the user interface into the world's frame phases, refreshing root canvases before pointer
 * events and again before the end-of-frame layout rebuild.
 */
#include "engine/ui/UiRuntime.h"

#include "engine/scene/Find.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiComponents.h"

namespace engine {

UiRuntime::UiRuntime(World& world) : world_(world) {
    RegisterUiComponents();
    // The hooks capture this but are held by the world, so each tests the weak flag before
    // touching a member.
    std::weak_ptr<bool> alive = alive_;
    world_.AddPhaseHook(FramePhase::PointerEvents, [this, alive] {
        if (!alive.expired()) {
            RefreshCanvases(world_);
        }
    });
    // Installed after the canvas hook, so pointer events meet rectangles already fitted to the
    // screen.
    eventSystem_.Install(world_);
    colliderMouse_.Install(world_);
    world_.AddPhaseHook(FramePhase::EndOfFrame, [this, alive] {
        if (!alive.expired()) {
            RefreshCanvases(world_);
            layouts_.Rebuild(world_);
        }
    });
}

void UiRuntime::RefreshCanvases(World& world) {
    for (Canvas* canvas : Canvas::Live()) {
        if (&canvas->world() != &world || !canvas->enabled() || !canvas->gameObject().activeInHierarchy() ||
            !canvas->isRootCanvas()) {
            continue;
        }
        for (CanvasScaler* scaler : canvas->gameObject().GetComponents<CanvasScaler>()) {
            scaler->Handle();
        }
        canvas->UpdateRootTransform();
    }
}

} // namespace engine
