#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Ray;

// A box for 3D ray casts, in the object's local space: centre and size, a z size of 0 making a flat
// rectangle. It turns and scales with the object's full transform.
class BoxCollider final : public Behaviour {
public:
    Vector3 center{0.0f, 0.0f, 0.0f};
    Vector3 size{1.0f, 1.0f, 1.0f};

    // The distance along the ray to where it enters the box, when that is within maxDistance. A ray that
    // starts inside the box, or an object flattened by a zero scale, gives no hit.
    bool IntersectRay(const Ray& ray, float maxDistance, float& distance) const;
};

} // namespace engine
