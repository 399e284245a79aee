/*
 * Runs 2D box physics in fixed steps from a hook in the world's physics phase. Each step moves the
 * bodies, pushes overlapping boxes apart over several passes, and then tells listeners about
 * contacts that were absent in the step before. The set of touching pairs and the unspent time are
 * the state carried between steps. Listeners run last, so they see positions and velocities after
 * solving.
 */
#include "engine/physics/Physics2DWorld.h"

#include "engine/core/Guard.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ICollisionEnter2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Frame deltas are floats: without some slack a frame of exactly one step could fall just short of it.
constexpr double kStepSlack = 1e-5;
// Contacts are resolved in a few passes so that a box pushed into a third one by a neighbour comes out again.
constexpr int kSolverPasses = 4;

} // namespace

// The hook holds its own shared pointer, so the physics lives on with the hook even if the caller
// drops the result. The world is kept by reference and must outlive both.
std::shared_ptr<Physics2DWorld> Physics2DWorld::Install(World& world) {
    std::shared_ptr<Physics2DWorld> physics(new Physics2DWorld(world));
    world.AddPhaseHook(FramePhase::Physics, [physics] { physics->RunFixedSteps(); });
    return physics;
}

Physics2DWorld::Physics2DWorld(World& world) : world_(world) {}

void Physics2DWorld::RunFixedSteps() {
    // Time that does not fill a step is kept: a frame worth 2.5 steps runs two and leaves half a
    // step for later.
    accumulated_ += world_.clock().deltaTime();
    if (accumulated_ + kStepSlack < FixedStep) {
        return;
    }
    // Who takes part is read once a frame; a step still skips whatever was disabled or hidden since.
    const Participants participants = Collect();
    // The slack may let a step run slightly early, leaving a tiny negative remainder that later
    // frames make up.
    while (accumulated_ + kStepSlack >= FixedStep) {
        accumulated_ -= FixedStep;
        Step(participants);
    }
}

Physics2DWorld::Participants Physics2DWorld::Collect() const {
    // From the live lists, in creation order, rather than a walk over every object of the world.
    Participants participants;
    // The live list spans worlds, so bodies of other worlds are filtered out.
    for (Rigidbody2D* body : Rigidbody2D::Live()) {
        if (&body->world() == &world_ && body->gameObject().activeInHierarchy()) {
            participants.bodies.emplace_back(body);
        }
    }
    for (BoxCollider2D* collider : BoxCollider2D::Live()) {
        // The enabled flag is not tested here but in each step, so a collider switched on between
        // two steps of one frame still joins in.
        if (&collider->world() == &world_ && collider->gameObject().activeInHierarchy()) {
            participants.colliders.emplace_back(collider);
        }
    }
    return participants;
}

void Physics2DWorld::Step(const Participants& participants) {
    for (const auto& ref : participants.bodies) {
        Rigidbody2D* body = ref.Get();
        if (body == nullptr || !body->gameObject().activeInHierarchy()) {
            continue;
        }
        // Velocity changes first and the new value moves the body, so gravity already counts in
        // this step's movement. z is left alone.
        body->velocity += gravity_ * (body->gravityScale * FixedStep);
        const Vector3 position = body->transform().position();
        body->transform().SetPosition(Vector3{position.x + body->velocity.x * FixedStep,
                                              position.y + body->velocity.y * FixedStep, position.z});
    }

    std::vector<Shape> shapes;
    for (const auto& ref : participants.colliders) {
        BoxCollider2D* collider = ref.Get();
        if (collider == nullptr || !collider->isActiveAndEnabled()) {
            continue;
        }
        // Read after all bodies have moved. From here on the shape's centre is a copy that
        // MoveBody has to keep in line with the transform.
        const auto bounds = collider->WorldBounds();
        shapes.push_back(
            Shape{collider, collider->GetComponentInParent<Rigidbody2D>(), bounds.center, bounds.extents});
    }

    // Collects the pairs that overlap in any pass of this step.
    std::set<std::pair<std::uint64_t, std::uint64_t>> touching;
    std::vector<BegunContact> begun;
    for (int pass = 0; pass < kSolverPasses; ++pass) {
        for (std::size_t a = 0; a < shapes.size(); ++a) {
            for (std::size_t b = a + 1; b < shapes.size(); ++b) {
                // Static boxes both have a null body, so this one comparison rejects them as well.
                // Separate depends on it, since it divides by the number of bodies.
                if (shapes[a].body == shapes[b].body || !Separate(a, b, shapes)) {
                    continue; // two static boxes, or two boxes of one body, never touch
                }
                const auto idA = shapes[a].collider->GetInstanceID();
                const auto idB = shapes[b].collider->GetInstanceID();
                // Ordering the ids gives a pair the same key whichever box comes first: 7 and 3
                // become (3, 7), as do 3 and 7.
                const auto key = std::make_pair(std::min(idA, idB), std::max(idA, idB));
                // The insert succeeds once per step, so later passes do not report the pair again;
                // the second test drops pairs already touching in the previous step.
                if (touching.insert(key).second && touching_.count(key) == 0) {
                    begun.push_back(BegunContact{shapes[a].collider, shapes[b].collider});
                }
            }
        }
    }
    // Replaced as a whole, so a pair that did not overlap in this step counts as new the next time
    // it does.
    touching_ = std::move(touching);

    for (const auto& contact : begun) {
        BoxCollider2D* a = contact.a.Get();
        BoxCollider2D* b = contact.b.Get();
        // A listener called for an earlier contact may have destroyed either collider.
        if (a != nullptr && b != nullptr) {
            Deliver(*a, *b);
            Deliver(*b, *a);
        }
    }
}

// Pushes two overlapping boxes apart and returns true, or returns false and changes nothing when
// they do not overlap. Speeds are corrected only if the boxes are still approaching.
bool Physics2DWorld::Separate(std::size_t a, std::size_t b, std::vector<Shape>& shapes) {
    const Shape& first = shapes[a];
    const Shape& second = shapes[b];
    const Vector2 gap = second.center - first.center;
    // Half sizes of 0.5 each with centres 0.8 apart overlap by 0.2. Edges that just meet give 0
    // and do not count as contact.
    const float overlapX = first.extents.x + second.extents.x - std::fabs(gap.x);
    const float overlapY = first.extents.y + second.extents.y - std::fabs(gap.y);
    if (overlapX <= 0.0f || overlapY <= 0.0f) {
        return false;
    }
    // Out along the axis of least overlap; the normal points from the first box to the second.
    const bool alongX = overlapX < overlapY;
    const Vector2 normal =
        alongX ? Vector2{gap.x >= 0.0f ? 1.0f : -1.0f, 0.0f} : Vector2{0.0f, gap.y >= 0.0f ? 1.0f : -1.0f};
    const float depth = alongX ? overlapX : overlapY;

    Rigidbody2D* bodyA = first.body;
    Rigidbody2D* bodyB = second.body;
    // Every body weighs the same and a static box weighs nothing, so a lone body takes the whole
    // correction and two bodies take half each.
    const float weightA = bodyA != nullptr ? 1.0f : 0.0f;
    const float weightB = bodyB != nullptr ? 1.0f : 0.0f;
    const float total = weightA + weightB;
    const float bounciness = std::max(first.collider->bounciness, second.collider->bounciness);

    const Vector2 velocityA = bodyA != nullptr ? bodyA->velocity : Vector2{};
    const Vector2 velocityB = bodyB != nullptr ? bodyB->velocity : Vector2{};
    // Negative while the boxes approach. Boxes already moving apart keep their speeds, or repeated
    // passes would reverse them again.
    const float closing = Vector2::Dot(velocityB - velocityA, normal);
    if (closing < 0.0f) {
        // A body moving right at 4 into a static box has a closing speed of -4; with bounciness
        // 0.5 the impulse is 6, and the body leaves at 4 - 6 = -2.
        const float impulse = -(1.0f + bounciness) * closing / total;
        if (bodyA != nullptr) {
            bodyA->velocity -= normal * (impulse * weightA);
        }
        if (bodyB != nullptr) {
            bodyB->velocity += normal * (impulse * weightB);
        }
    }
    if (bodyA != nullptr) {
        // Depth and normal were worked out beforehand, so moving the first body does not alter the
        // second one's share.
        MoveBody(*bodyA, normal * (-depth * weightA / total), shapes);
    }
    if (bodyB != nullptr) {
        MoveBody(*bodyB, normal * (depth * weightB / total), shapes);
    }
    return true;
}

// Moves the body and the cached centres of all its shapes together. Without the second part, later
// pairs in this pass and the passes after it would be tested at old positions.
void Physics2DWorld::MoveBody(Rigidbody2D& body, const Vector2& delta, std::vector<Shape>& shapes) {
    const Vector3 position = body.transform().position();
    body.transform().SetPosition(Vector3{position.x + delta.x, position.y + delta.y, position.z});
    for (Shape& shape : shapes) {
        if (shape.body == &body) {
            shape.center += delta;
        }
    }
}

// Tells one side about a contact. The other collider goes in first, because Collision2D presents
// it as the one that was hit.
void Physics2DWorld::Deliver(BoxCollider2D& receiver, BoxCollider2D& other) {
    const Collision2D collision(other, receiver, other.GetComponentInParent<Rigidbody2D>());
    std::vector<GameObject*> objects{&receiver.gameObject()};
    // A collider may sit on a child of its body, in which case both objects are told, the
    // collider's first. When they are the same object it is told once.
    if (auto* body = receiver.GetComponentInParent<Rigidbody2D>();
        body != nullptr && &body->gameObject() != objects[0]) {
        objects.push_back(&body->gameObject());
    }
    for (GameObject* obj : objects) {
        // Checked for each object in turn, since a listener on the first may have deactivated the
        // second.
        if (!obj->activeInHierarchy()) {
            continue;
        }
        // A listener may add components while it runs: walk a copy.
        std::vector<Ref<Component>> listeners;
        for (const auto& component : obj->components()) {
            if (dynamic_cast<ICollisionEnter2D*>(component.get()) != nullptr) {
                listeners.emplace_back(component.get());
            }
        }
        for (const auto& ref : listeners) {
            // Looked up again because an earlier listener may have destroyed this one; the cast of
            // a null pointer is null and skips it.
            if (auto* listener = dynamic_cast<ICollisionEnter2D*>(ref.Get())) {
                Guarded("OnCollisionEnter2D", [&] { listener->OnCollisionEnter2D(collision); });
            }
        }
    }
}

} // namespace engine
