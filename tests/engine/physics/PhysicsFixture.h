/*
 * Shared ground for the physics tests: a world that is built anew for each test, short ways to
 * make boxes, and a probe that remembers contacts. SetUp registers the component types and then
 * builds the world, and TearDown destroys it. Tests create objects after that, advance time
 * through test() and read the results with ProbeOf and BodyOf. CaseName turns table rows into test
 * names.
 */
#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ICollisionEnter2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Records every collision-enter its object hears: the other object's tag and the own body's velocity then.
class ContactProbe : public engine::MonoBehaviour, public engine::ICollisionEnter2D {
public:
    // Grows together with velocities, so the same index in both describes one contact.
    std::vector<std::string> tags;
    std::vector<engine::Vector2> velocities;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override {
        tags.push_back(collision.gameObject().tag());
        auto* body = GetComponent<engine::Rigidbody2D>();
        // A floor or a child collider has no body of its own and records a zero velocity, which
        // keeps both lists equally long.
        velocities.push_back(body != nullptr ? body->velocity : engine::Vector2{});
    }
};

class PhysicsFixture : public ::testing::Test {
public:
    void SetUp() override {
        engine::RegisterPhysicsComponents();
        // Registered by name so that templates can also carry the probe.
        engine::ComponentRegistry::Global().Register<ContactProbe>("ContactProbe");
        MakeWorld(1.0f / 60.0f);
    }
    void TearDown() override { test_.reset(); }

    // A fresh world stepping frames of this length; its runtime brings the 2D physics.
    void MakeWorld(float frameSeconds) {
        // Without this the new world would be built while the old one still existed. References
        // taken from test() earlier dangle afterwards.
        test_.reset();
        engine::testing::TestWorldOptions options;
        options.resourceRoot = ZZ_TEST_DATA_DIR;
        options.frameSeconds = frameSeconds;
        test_ = std::make_unique<engine::testing::TestWorld>(options);
    }

    engine::testing::TestWorld& test() { return *test_; }
    engine::Physics2DWorld& physics() { return test_->runtime().physics2D(); }

    // A box with a 2D collider and a contact probe; dynamic ones get a body.
    engine::GameObject& Box(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                            bool dynamic, engine::Transform* parent = nullptr) {
        auto& obj = engine::GameObject::Create(name);
        if (parent != nullptr) {
            obj.transform().SetParent(parent, false);
        }
        // This sets the world position even under a parent; a caller who wants a local one must
        // set it afterwards.
        obj.transform().SetPosition(engine::Vector3{position.x, position.y, 0.0f});
        auto& collider = obj.AddComponent<engine::BoxCollider2D>();
        collider.size = size;
        if (dynamic) {
            obj.AddComponent<engine::Rigidbody2D>();
        }
        obj.AddComponent<ContactProbe>();
        return obj;
    }

private:
    std::unique_ptr<engine::testing::TestWorld> test_;
};

// The object must carry a probe, as everything made by Box does; the result is dereferenced
// unchecked.
inline ContactProbe& ProbeOf(engine::GameObject& obj) {
    return *obj.GetComponent<ContactProbe>();
}
inline engine::Rigidbody2D& BodyOf(engine::GameObject& obj) {
    return *obj.GetComponent<engine::Rigidbody2D>();
}

struct CaseName {
    // Works for any row type with a name member. Names must be unique within a table and hold only
    // letters, digits or underscores, or GoogleTest rejects them.
    template <class P> std::string operator()(const P& row) const { return row.param.name; }
};
