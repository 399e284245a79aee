#pragma once

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace engine {

// One contact as seen by one side: the other object, its collider and body, and the receiver's own collider.
class Collision2D {
public:
    Collision2D(BoxCollider2D& collider, BoxCollider2D& otherCollider, Rigidbody2D* rigidbody)
        : collider_(&collider), otherCollider_(&otherCollider), rigidbody_(rigidbody) {}

    GameObject& gameObject() const { return collider_->gameObject(); }
    Transform& transform() const { return collider_->transform(); }
    // The other side's collider.
    BoxCollider2D& collider() const { return *collider_; }
    // The receiver's own collider.
    BoxCollider2D& otherCollider() const { return *otherCollider_; }
    // The other side's body; nullptr when it is static.
    Rigidbody2D* rigidbody() const { return rigidbody_.Get(); }

private:
    Ref<BoxCollider2D> collider_;
    Ref<BoxCollider2D> otherCollider_;
    Ref<Rigidbody2D> rigidbody_;
};

} // namespace engine
