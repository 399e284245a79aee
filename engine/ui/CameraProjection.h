#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;

// What a camera's mapping of world points to its viewport and screen reads of it, read once: many points
// of one frame are mapped without asking the camera's transform again for each.
class CameraProjection {
public:
    explicit CameraProjection(const Camera& camera);

    // As Camera::WorldToViewportPoint and Camera::WorldToScreenPoint, while the camera does not change.
    Vector3 ToViewport(const Vector3& world) const;
    Vector3 ToScreen(const Vector3& world) const;

private:
    Quaternion inverseRotation_;
    Vector3 position_;
    bool orthographic_ = false;
    float orthographicSize_ = 0.0f;
    // The tangent of half the vertical field of view.
    float halfViewSlope_ = 0.0f;
    float aspect_ = 1.0f;
    Rect pixels_;
};

} // namespace engine
