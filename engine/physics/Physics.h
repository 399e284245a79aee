#pragma once

#include "engine/math/Mathf.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// Queries over the 3D colliders of the current world.
class Physics {
public:
    // The nearest enabled box collider on an active object that the ray enters within maxDistance; on a tie
    // the first in scene and hierarchy order. 2D colliders are not seen. False, with hit untouched, on a
    // miss.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity);
};

} // namespace engine
