/*
 * Turns gestures into input calls, each followed by one stepFrame_ call so that a frame sees a
 * single change. Press, Move and Release send a touch or a mouse event according to useTouch; Tap
 * and Drag are built from them, and TapObject and DragObject first turn a path into a screen
 * point. useTouch and fingerId are read at every step, so they must not change between a press and
 * its release.
 */
#include "engine/ui/PointerInjector.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace engine {

// The input system is held by reference and must outlive the injector. stepFrame must hold a
// callable, as calling an empty std::function throws.
PointerInjector::PointerInjector(InputSystem& input, std::function<void()> stepFrame)
    : input_(input), stepFrame_(std::move(stepFrame)) {}

void PointerInjector::Press(const Vector2& point) {
    if (useTouch) {
        input_.TouchBegin(fingerId, point);
    } else {
        input_.MouseDown(point);
    }
    stepFrame_();
}

void PointerInjector::Move(const Vector2& point) {
    if (useTouch) {
        input_.TouchMove(fingerId, point);
    } else {
        input_.MouseMove(point);
    }
    stepFrame_();
}

void PointerInjector::Release(const Vector2& point) {
    if (useTouch) {
        input_.TouchEnd(fingerId, point);
    } else {
        input_.MouseUp(point);
    }
    stepFrame_();
}

void PointerInjector::Tap(const Vector2& point) {
    Press(point);
    Release(point);
}

void PointerInjector::Drag(const Vector2& from, const Vector2& to, int steps) {
    const int count = std::max(1, steps);
    Press(from);
    for (int i = 1; i <= count; ++i) {
        // Counting from 1 skips the start point, which the press already covered: 4 steps from x =
        // 0 to 100 visit 25, 50, 75 and 100. The last move reaches the end point a frame before
        // the release.
        Move(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(count)));
    }
    Release(to);
}

std::optional<Vector2> PointerInjector::ScreenPointOf(const GameObject& object) {
    if (const auto* rect = dynamic_cast<const RectTransform*>(&object.transform())) {
        const Canvas* canvas = Canvas::Of(object);
        const Camera* camera = canvas != nullptr ? canvas->eventCamera() : Camera::main();
        // A null camera is passed on for an overlay canvas, or for a rectangle under no canvas
        // when there is no main camera; any other canvas needs one.
        if (canvas != nullptr && canvas->effectiveRenderMode() != RenderMode::ScreenSpaceOverlay &&
            camera == nullptr) {
            return std::nullopt;
        }
        // The centre is used, not the transform's position, which lies at the pivot and may be on
        // an edge.
        const Vector3 centre = rect->TransformPoint(Vector3(rect->rect().center()));
        return RectTransformUtility::WorldToScreenPoint(camera, centre);
    }
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const Vector3 screen = camera->WorldToScreenPoint(object.transform().position());
    return Vector2{screen.x, screen.y};
}

bool PointerInjector::TapObject(const std::string& path) {
    const GameObject* object = GameObject::Find(path);
    const auto point = object != nullptr ? ScreenPointOf(*object) : std::nullopt;
    if (!point) {
        return false;
    }
    Tap(*point);
    return true;
}

bool PointerInjector::DragObject(const std::string& path, const Vector2& delta, int steps) {
    const GameObject* object = GameObject::Find(path);
    const auto point = object != nullptr ? ScreenPointOf(*object) : std::nullopt;
    if (!point) {
        return false;
    }
    // Both ends are fixed before the press, so the gesture does not follow an object that moves
    // meanwhile.
    Drag(*point, *point + delta, steps);
    return true;
}

} // namespace engine
