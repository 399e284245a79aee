#pragma once

#include "engine/physics/Ray.h"
#include "engine/scene/Object.h"

#include <functional>
#include <memory>

namespace engine {

class GameObject;
class World;

// Mouse down, drag and up for objects with 3D colliders, under mouse button 0 (touch 0 when touches act as
// the mouse) through the main camera, in the pointer-event phase.
class ColliderMouseEvents {
public:
    // The object of the nearest enabled 3D collider the ray hits, or nullptr; bound by the runtime.
    std::function<GameObject*(const Ray&)> nearestColliderHit;

    void Install(World& world);
    void Process();

    GameObject* target() const { return target_.Get(); }

private:
    Ref<GameObject> target_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace engine
