#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace engine {

class BoxCollider2D;
class Rigidbody2D;
class World;

// The 2D physics of one world. In the frame's physics phase it runs fixed steps of game time, as many as
// have accumulated, each followed by the collision-enter calls of the contacts that began in it.
// Objects inactive in the hierarchy and disabled colliders take no part.
class Physics2DWorld {
public:
    static constexpr float FixedStep = 0.02f;

    // Makes the physics of this world and hooks it into the world's frame; the world keeps it alive.
    // Install it once per world.
    static std::shared_ptr<Physics2DWorld> Install(World& world);

    Vector2 gravity() const { return gravity_; }
    void SetGravity(const Vector2& gravity) { gravity_ = gravity; }

private:
    struct Participants {
        std::vector<Ref<Rigidbody2D>> bodies;
        std::vector<Ref<BoxCollider2D>> colliders;
    };
    struct Shape {
        BoxCollider2D* collider;
        Rigidbody2D* body; // nullptr: static
        Vector2 center;
        Vector2 extents;
    };
    struct BegunContact {
        Ref<BoxCollider2D> a;
        Ref<BoxCollider2D> b;
    };

    explicit Physics2DWorld(World& world);

    void RunFixedSteps();
    Participants Collect() const;
    void Step(const Participants& participants);
    // Pushes two overlapping shapes apart and settles their normal speeds; false when they do not overlap.
    static bool Separate(std::size_t a, std::size_t b, std::vector<Shape>& shapes);
    static void MoveBody(Rigidbody2D& body, const Vector2& delta, std::vector<Shape>& shapes);
    static void Deliver(BoxCollider2D& receiver, BoxCollider2D& other);

    World& world_;
    Vector2 gravity_{0.0f, -9.81f};
    double accumulated_ = 0.0;
    // Collider instance ids of the pairs touching after the last step, smaller id first.
    std::set<std::pair<std::uint64_t, std::uint64_t>> touching_;
};

} // namespace engine
