/*
 * Fixes the direction's length so that GetPoint takes true distances.
 */
#include "engine/physics/Ray.h"

namespace engine {

Ray::Ray(const Vector3& origin, const Vector3& direction)
    : origin_(origin), direction_(direction.normalized()) {}

} // namespace engine
