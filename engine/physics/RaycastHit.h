#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

// Where a ray met a collider. Two hits are the same when they name the same collider.
struct RaycastHit {
    Ref<BoxCollider> collider;
    // The hit object's transform.
    Ref<Transform> transform;
    Vector3 point{0.0f, 0.0f, 0.0f};
    float distance = 0.0f;

    bool operator==(const RaycastHit& other) const { return collider == other.collider; }
};

} // namespace engine
