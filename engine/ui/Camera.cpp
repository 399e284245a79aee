/*
 * Finds the cameras of the current world, tracks the pixel size each one draws to, and converts
 * between world, viewport and screen positions. The pixel size comes from the target texture when
 * there is one and from the screen otherwise; the aspect ratio and screen conversions build on it.
 * Rendering is left to one hook shared by all cameras.
 */
#include "engine/ui/Camera.h"

#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Find.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LiveObjects.h"
#include "engine/scene/World.h"
#include "engine/ui/CameraProjection.h"
#include "engine/ui/ScreenSize.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
Camera::RenderHook& renderHook() {
    // A function-local static is built on first use, so binding does not depend on the start-up
    // order of other statics.
    static Camera::RenderHook hook;
    return hook;
}
} // namespace

Camera* Camera::main() {
    World* world = World::CurrentOrNull();
    if (world == nullptr) {
        return nullptr;
    }
    std::vector<Camera*> candidates;
    for (Camera* camera : Live()) {
        if (&camera->world() == world && camera->enabled() && camera->gameObject().activeInHierarchy() &&
            camera->gameObject().CompareTag(kMainCameraTag)) {
            candidates.push_back(camera);
        }
    }
    // The scene walk is needed only to settle a tie, so zero or one candidate returns early.
    if (candidates.size() <= 1) {
        return candidates.empty() ? nullptr : candidates.front();
    }
    // Several: the first in scene order.
    Camera* found = nullptr;
    VisitObjects(*world, true, [&](GameObject& obj) {
        for (Camera* camera : candidates) {
            if (&camera->gameObject() == &obj) {
                found = camera;
                return true;
            }
        }
        return false;
    });
    return found;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    if (World* world = World::CurrentOrNull()) {
        for (const PlacedObject& placed : LiveObjectsInWalkOrder<Camera>(*world)) {
            placed.object->ForEachComponent<Camera>([&](Camera& camera) {
                if (camera.enabled()) {
                    cameras.push_back(&camera);
                }
                return true;
            });
        }
    }
    return cameras;
}

void Camera::SetTargetTexture(std::shared_ptr<Texture> texture, int width, int height) {
    targetTexture_ = std::move(texture);
    // At least one pixel each way keeps the division in aspect() away from zero. A null texture
    // resets both sizes and returns the camera to the screen size.
    targetWidth_ = targetTexture_ ? std::max(1, width) : 0;
    targetHeight_ = targetTexture_ ? std::max(1, height) : 0;
}

void Camera::BindRender(RenderHook hook) { renderHook() = std::move(hook); }

void Camera::Render() {
    if (!targetTexture_) {
        Debug::LogError("Camera.Render: " + gameObject().name() + " has no target texture");
        return;
    }
    // Calling an empty std::function would throw, so a missing hook is reported instead.
    if (!renderHook()) {
        Debug::LogError("Camera.Render: no renderer is running");
        return;
    }
    renderHook()(*this);
}

int Camera::pixelWidth() const {
    return targetTexture_ ? targetWidth_ : ScreenSize::width();
}
int Camera::pixelHeight() const {
    return targetTexture_ ? targetHeight_ : ScreenSize::height();
}

Rect Camera::pixelRect() const {
    return Rect{0.0f, 0.0f, static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight())};
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

bool Camera::Sees(int layer) const {
    // The range check must come first, because shifting a 32-bit value by a negative count or by
    // 32 or more is undefined. A mask of 5 has bits 0 and 2 set, so only those layers are seen.
    return layer >= 0 && layer < 32 && ((static_cast<std::uint32_t>(cullingMask) >> layer) & 1u) != 0;
}

float Camera::HalfHeightAt(float distance) const {
    if (orthographic) {
        return orthographicSize;
    }
    // The field of view is the full vertical angle in degrees, hence the half: 90 degrees at
    // distance 10 gives 10. The orthographic size above ignores distance.
    return distance * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const { return CameraProjection(*this).ToViewport(world); }

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float halfHeight = HalfHeightAt(viewport.z);
    const float halfWidth = halfHeight * aspect();
    // Viewport 0 to 1 becomes -1 to 1 across the view, and z is the distance ahead of the camera.
    // With half height 10 and aspect 2, x = 0.75 gives 0.5 * 20 = 10. Only rotation and position
    // are applied after this, so the transform's scale has no effect.
    const Vector3 local{(viewport.x * 2.0f - 1.0f) * halfWidth, (viewport.y * 2.0f - 1.0f) * halfHeight,
                        viewport.z};
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return CameraProjection(*this).ToScreen(world); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Rect pixels = pixelRect();
    // Pixels become viewport fractions: x = 400 on a width of 1600 gives 0.25. The depth z passes
    // through unchanged.
    return ViewportToWorldPoint(
        Vector3{(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z});
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    // The ray starts on the near plane, not at the camera. Orthographic rays all run along the
    // camera's forward axis, while perspective rays spread out from its position through this
    // point.
    const Vector3 origin = ScreenToWorldPoint(Vector3{screen.x, screen.y, nearClipPlane});
    if (orthographic) {
        return Ray(origin, transform().forward());
    }
    return Ray(origin, origin - transform().position());
}

} // namespace engine
