/*
 * Takes a camera's pose, lens and pixel rectangle at construction and maps world points from those
 * copies. ToViewport turns a point into view space and normalises it; ToScreen stretches that
 * result over the pixel rectangle.
 */
#include "engine/ui/CameraProjection.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Camera.h"

#include <cmath>

namespace engine {

CameraProjection::CameraProjection(const Camera& camera)
    : inverseRotation_(Quaternion::Inverse(camera.transform().rotation())),
      position_(camera.transform().position()),
      orthographic_(camera.orthographic),
      orthographicSize_(camera.orthographicSize),
      halfViewSlope_(std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad)),
      aspect_(camera.aspect()),
      pixels_(camera.pixelRect()) {}

Vector3 CameraProjection::ToViewport(const Vector3& world) const {
    const Vector3 local = inverseRotation_ * (world - position_);
    // A perspective view widens with distance: at 90 degrees the slope is 1, so a point 10 ahead
    // and 5 up has viewport y 5 / 10 * 0.5 + 0.5 = 0.75.
    const float halfHeight = orthographic_ ? orthographicSize_ : local.z * halfViewSlope_;
    const float halfWidth = halfHeight * aspect_;
    // A perspective point level with the camera has no view height to divide by, so it maps to the
    // centre.
    if (halfHeight == 0.0f) {
        return Vector3{0.5f, 0.5f, local.z};
    }
    return Vector3{local.x / halfWidth * 0.5f + 0.5f, local.y / halfHeight * 0.5f + 0.5f, local.z};
}

Vector3 CameraProjection::ToScreen(const Vector3& world) const {
    const Vector3 viewport = ToViewport(world);
    return Vector3{pixels_.x + viewport.x * pixels_.width, pixels_.y + viewport.y * pixels_.height, viewport.z};
}

} // namespace engine
