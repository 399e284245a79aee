/*
 * Turns a screen point into a ray, intersects the ray with a rectangle's plane, and takes the hit
 * into the rectangle's local space, where containment is a plain rectangle test. Each step builds
 * on the one before and passes its failure on as false. The caller must give the same camera that
 * shows the rectangle, or nullptr for an overlay.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, const Vector2& screenPoint) {
    if (camera != nullptr) {
        return camera->ScreenPointToRay(Vector3{screenPoint.x, screenPoint.y, 0.0f});
    }
    return Ray(Vector3{screenPoint.x, screenPoint.y, -100.0f}, Vector3::forward());
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (camera != nullptr) {
        const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
        return Vector2{screen.x, screen.y};
    }
    return Vector2{worldPoint.x, worldPoint.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const Vector3 normal = rect.rotation() * Vector3::back();
    const float facing = Vector3::Dot(ray.direction(), normal);
    // A ray almost parallel to the plane would make the division below blow up, so it counts as a
    // miss.
    if (std::fabs(facing) < 1e-6f) {
        return false;
    }
    // For an overlay rectangle at z = 0 without rotation, the ray starts at z = -100 and the
    // distance is 100, which lands on (x, y, 0).
    const float distance = Vector3::Dot(rect.position() - ray.origin(), normal) / facing;
    // An overlay is flat in screen space: any point of the line counts, wherever the rectangle's z lies.
    if (camera != nullptr && distance < 0.0f) {
        return false;
    }
    worldPoint = ray.GetPoint(distance);
    return true;
}

// localPoint is written only on success; after a miss it keeps the caller's value.
bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
        return false;
    }
    const Vector3 local = rect.InverseTransformPoint(world);
    localPoint = Vector2{local.x, local.y};
    return true;
}

bool RectTransformUtility::HasArea(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    // Two edges from the bottom-left corner span the rectangle, and their cross product vanishes
    // when either has no length or both lie on one line.
    return Vector3::Cross(corners[1] - corners[0], corners[3] - corners[0]).sqrMagnitude() > 0.0f;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
    // Comes before the conversion to local space, which has no meaningful inverse for a flattened
    // rectangle.
    if (!HasArea(rect)) {
        return false;
    }
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect.rect().Contains(local);
}

} // namespace engine
