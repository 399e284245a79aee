#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Ray.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points and rectangles. A camera of nullptr stands for an overlay canvas, where
// screen pixels are world units: the screen point is the canvas point.
class RectTransformUtility {
public:
    // The camera's ray through the point; for no camera, a ray along +z from (x, y, -100).
    static Ray ScreenPointToRay(const Camera* camera, const Vector2& screenPoint);
    // The world point's screen position; for no camera, its x and y.
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);

    // Where the point's ray meets the rectangle's plane; false when the ray runs parallel to it or, with a
    // camera, meets it behind the camera.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The same point in the rectangle's local space (its x and y).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // True when the point falls inside the rectangle as it is placed in the world. A rectangle flattened to
    // no area (a zero scale) contains nothing.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera);
    static bool HasArea(const RectTransform& rect);
};

} // namespace engine
