/*
 * Finds where a ray enters a box that may be turned and scaled, by carrying the ray into the box's
 * local space and clipping it there against three pairs of parallel planes. The distance is
 * written only on a hit.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/math/Matrix4x4.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

bool BoxCollider::IntersectRay(const Ray& ray, float maxDistance, float& distance) const {
    const Matrix4x4 toWorld = transform().localToWorldMatrix();
    // A zero determinant means there is no inverse to take the ray into local space.
    if (toWorld.determinant() == 0.0f) {
        return false;
    }
    // The local image of the ray keeps the world parameter: a point at t on it is the point at t in the
    // world.
    const Matrix4x4 toLocal = toWorld.inverse();
    const Vector3 origin = toLocal.MultiplyPoint3x4(ray.origin());
    // Must not be normalised: under a scale of 2 a unit direction becomes 0.5 long, which keeps t
    // in world terms.
    const Vector3 direction = toLocal.MultiplyVector(ray.direction());
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float c[3] = {center.x, center.y, center.z};
    // The absolute value keeps low at or below high for a negative size.
    const float h[3] = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};

    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float low = c[axis] - h[axis];
        const float high = c[axis] + h[axis];
        // A ray parallel to these planes never crosses them, so it either lies between them
        // throughout or misses.
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < low || o[axis] > high) {
                return false;
            }
            continue;
        }
        float t1 = (low - o[axis]) / d[axis];
        float t2 = (high - o[axis]) / d[axis];
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        // The ray is inside the box only while it is between all three pairs, hence the latest
        // entry and earliest exit. From z -5 along +z, planes at -0.5 and 0.5 give 4.5 and 5.5.
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
        if (enter > exit) {
            return false;
        }
    }
    if (enter < 0.0f || enter > maxDistance) {
        return false;
    }
    distance = enter;
    return true;
}

} // namespace engine
