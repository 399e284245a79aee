/*
 * Places canvases and answers questions about them by walking up the transform parents. Render
 * mode, camera and pixel size come from the topmost enabled canvas, so a nested canvas gives the
 * same answers as its root. UpdateRootTransform turns the pixel size and scale factor into the
 * root's size, position, rotation and scale; it runs on enabling and on each accepted change of
 * the scale factor.
 */
#include "engine/ui/Canvas.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSize.h"
#include "engine/ui/SortingOrder.h"

#include <cmath>

namespace engine {

void Canvas::SetSortingOrder(const int& order) {
    sortingOrder_ = ClampSortingOrder(order);
}

void Canvas::SetScaleFactor(const float& factor) {
    // The negated comparison turns away NaN as well as zero and negative factors, which keeps the
    // division in UpdateRootTransform valid. An unchanged factor also skips the re-placing.
    if (factor == scaleFactor_ || !(factor > 0.0f)) {
        return;
    }
    scaleFactor_ = factor;
    UpdateRootTransform();
}

namespace {

Canvas* EnabledCanvasOn(const GameObject& object) { return object.GetEnabledComponent<Canvas>(); }

} // namespace

Canvas* Canvas::Of(const GameObject& object) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (Canvas* canvas = EnabledCanvasOn(t->gameObject())) {
            return canvas;
        }
    }
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    // The search starts at the parent, so the canvas never finds itself. Disabled canvases above
    // do not count: switching off an outer canvas can make this one a root.
    const Transform* parent = transform().parent();
    return parent == nullptr || Of(parent->gameObject()) == nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (Canvas* canvas = EnabledCanvasOn(t->gameObject())) {
            // Overwritten at each enabled canvas on the way up, so the last one kept is the
            // topmost.
            root = canvas;
        }
    }
    return *root;
}

const Canvas& Canvas::rootCanvas() const {
    return const_cast<Canvas*>(this)->rootCanvas();
}

RenderMode Canvas::effectiveRenderMode() const {
    const Canvas& root = rootCanvas();
    if (root.renderMode == RenderMode::ScreenSpaceCamera && root.worldCamera == nullptr) {
        return RenderMode::ScreenSpaceOverlay;
    }
    return root.renderMode;
}

Camera* Canvas::eventCamera() const {
    const Canvas& root = rootCanvas();
    switch (effectiveRenderMode()) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        return root.worldCamera.Get();
    case RenderMode::WorldSpace:
        return root.worldCamera != nullptr ? root.worldCamera.Get() : Camera::main();
    }
    return nullptr;
}

Vector2 Canvas::pixelSize() const {
    if (effectiveRenderMode() == RenderMode::ScreenSpaceCamera) {
        // The dereference relies on effectiveRenderMode, which reports the camera mode only when
        // the root has a camera.
        const Camera& camera = *rootCanvas().worldCamera;
        return Vector2{static_cast<float>(camera.pixelWidth()), static_cast<float>(camera.pixelHeight())};
    }
    return Vector2{static_cast<float>(ScreenSize::width()), static_cast<float>(ScreenSize::height())};
}

void Canvas::UpdateRootTransform() {
    if (!isRootCanvas()) {
        return;
    }
    const RenderMode mode = effectiveRenderMode();
    if (mode == RenderMode::WorldSpace) {
        return;
    }
    const Vector2 pixels = pixelSize();
    // The size is in canvas units: 1080 x 1920 pixels at factor 2 become 540 x 960 units, which
    // the overlay scale of 2 brings back to full pixels.
    const Vector2 size = pixels / scaleFactor_;
    if (auto* rect = dynamic_cast<RectTransform*>(&transform())) {
        // The positions set below are the middle of the view, so the pivot has to be the middle of
        // the rectangle.
        rect->SetPivot(Vector2{0.5f, 0.5f});
        rect->SetSizeDelta(size);
    }
    float scale = scaleFactor_;
    if (mode == RenderMode::ScreenSpaceOverlay) {
        transform().SetPosition(Vector3{pixels.x * 0.5f, pixels.y * 0.5f, 0.0f});
        transform().SetRotation(Quaternion::identity());
    } else {
        // This canvas is the root here, so its own worldCamera is the one the mode was judged by
        // and is not null.
        const Camera& camera = *worldCamera;
        const Transform& eye = camera.transform();
        // The height the camera sees at the plane distance. With an orthographicSize of 5 it is
        // 10, and a canvas 1000 units high gets the scale 0.01.
        const float worldHeight =
            camera.orthographic ? 2.0f * camera.orthographicSize
                                : 2.0f * planeDistance * std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
        scale = worldHeight / size.y;
        transform().SetPosition(eye.position() + eye.forward() * planeDistance);
        transform().SetRotation(eye.rotation());
    }
    Vector3 local{scale, scale, scale};
    if (const Transform* parent = transform().parent()) {
        const Vector3 outer = parent->lossyScale();
        // SetLocalScale works relative to the parent, so the parent's scale is divided out: 2
        // wanted under a parent of 4 gives 0.5. An axis of zero scale is left undivided.
        auto divide = [](float value, float by) { return by == 0.0f ? value : value / by; };
        local = Vector3{divide(scale, outer.x), divide(scale, outer.y), divide(scale, outer.z)};
    }
    transform().SetLocalScale(local);
}

} // namespace engine
