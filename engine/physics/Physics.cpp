/*
 * Casts a ray by walking each scene's object tree from its roots and testing every enabled box
 * collider on active objects. The walk shares one running best candidate, and the caller's hit is
 * filled only after all scenes are done.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Visits an object before its children. bestDistance means something only once best is set.
void Nearest(GameObject& obj, const Ray& ray, float maxDistance, BoxCollider*& best, float& bestDistance) {
    // Ends the whole branch, as children of an inactive object are inactive too.
    if (!obj.activeInHierarchy()) {
        return;
    }
    for (const auto& component : obj.components()) {
        auto* collider = dynamic_cast<BoxCollider*>(component.get());
        float distance = 0.0f;
        // The strict comparison leaves an equally distant earlier collider in place.
        if (collider != nullptr && collider->enabled() &&
            collider->IntersectRay(ray, maxDistance, distance) &&
            (best == nullptr || distance < bestDistance)) {
            best = collider;
            bestDistance = distance;
        }
    }
    for (Transform* child : obj.transform().children()) {
        Nearest(child->gameObject(), ray, maxDistance, best, bestDistance);
    }
}

} // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    World* world = World::CurrentOrNull();
    // A zero direction leads nowhere, so it counts as a miss.
    if (world == nullptr || ray.direction().sqrMagnitude() == 0.0f) {
        return false;
    }
    BoxCollider* best = nullptr;
    float bestDistance = 0.0f;
    for (Scene* scene : world->scenesInFindOrder()) {
        for (GameObject* root : scene->roots()) {
            Nearest(*root, ray, maxDistance, best, bestDistance);
        }
    }
    if (best == nullptr) {
        return false;
    }
    hit.collider = best;
    hit.transform = &best->transform();
    hit.distance = bestDistance;
    hit.point = ray.GetPoint(bestDistance);
    return true;
}

} // namespace engine
