/*
 * Derives the world box from the transform: the centre follows the full transform, but the extents
 * use scale alone, so rotation never tilts or widens them.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/scene/Transform.h"

#include <cmath>

namespace engine {

BoxCollider2D::Bounds BoxCollider2D::WorldBounds() const {
    const Vector3 center = transform().TransformPoint(Vector3{offset.x, offset.y, 0.0f});
    const Vector3 scale = transform().lossyScale();
    // The absolute value keeps the extents non-negative under a mirrored scale.
    return Bounds{Vector2{center.x, center.y},
                  Vector2{std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f}};
}

} // namespace engine
