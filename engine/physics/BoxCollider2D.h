#pragma once

#include "engine/scene/InstanceList.h"

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

// An axis-aligned box in world x and y, centred on the object's position plus the offset and scaled by
// the object's scale. Without a body above it the box is static. A disabled box makes no contacts.
class BoxCollider2D final : public Behaviour, public InstanceList<BoxCollider2D> {
public:
    Vector2 size{1.0f, 1.0f};
    Vector2 offset{0.0f, 0.0f};
    // The share of the normal speed kept, reversed, when the box hits something (0: none, 1: all).
    float bounciness = 0.0f;

    struct Bounds {
        Vector2 center;
        Vector2 extents; // half the size
    };
    Bounds WorldBounds() const;
};

} // namespace engine
