#pragma once

#include "engine/scene/InstanceList.h"

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {

// A dynamic 2D body: gravity pulls it and its colliders push it out of the boxes it meets.
// It moves its object's world x and y; a collider on the object or below it belongs to the body.
class Rigidbody2D final : public Component, public InstanceList<Rigidbody2D> {
public:
    Vector2 velocity{0.0f, 0.0f};
    float gravityScale = 1.0f;
};

} // namespace engine
