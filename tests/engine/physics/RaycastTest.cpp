/*
 * Casts rays at 3D box colliders and checks which box is reported, how far away it is and where it
 * was met. Each table row holds a function that builds its scene, a ray and the expected result;
 * the parameterised test runs these in that order inside the fixture's world. No time is advanced,
 * so a changed transform or a disabled collider has to count at once. Two further tests cover the
 * comparison of hits and a box loaded from a template.
 */
#include "PhysicsFixture.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

#include <functional>

using engine::GameObject;
using engine::Physics;
using engine::Quaternion;
using engine::Ray;
using engine::RaycastHit;
using engine::Vector3;

namespace {

// A user-interface item's collider: a flat rectangle at the depth its sorting order gives it.
float DepthOf(int order) {
    // Order 0 lies at -1 and order 5 at -1.005. Seen from z = -10 the higher order is nearer:
    // 8.995 against 9.
    return -(static_cast<float>(order) / 1000.0f) - 1.0f;
}

GameObject& Collider(const std::string& name, Vector3 position, Vector3 size,
                     engine::Transform* parent = nullptr) {
    auto& obj = GameObject::Create(name);
    if (parent != nullptr) {
        obj.transform().SetParent(parent, false);
    }
    // The position is local, unlike in the fixture's Box, so with a parent it is moved, turned and
    // scaled by it.
    obj.transform().SetLocalPosition(position);
    obj.AddComponent<engine::BoxCollider>().size = size;
    return obj;
}

// Three overlapping 2 x 2 rectangles with sorting orders 0, 5 and 2.
void Layers() {
    // In x the rectangles cover -1 to 1, -0.5 to 1.5 and -1.5 to 0.5. At x = 0 all three are hit,
    // at -1.4 only Order2.
    Collider("Order0", {0.0f, 0.0f, DepthOf(0)}, {2.0f, 2.0f, 0.0f});
    Collider("Order5", {0.5f, 0.0f, DepthOf(5)}, {2.0f, 2.0f, 0.0f});
    Collider("Order2", {-0.5f, 0.0f, DepthOf(2)}, {2.0f, 2.0f, 0.0f});
}

// Must stay above the table: objects of one source file are initialised in order, and the rows
// copy this ray.
const Ray kFromCamera(Vector3{0.0f, 0.0f, -10.0f}, Vector3{0.0f, 0.0f, 1.0f});

struct RaycastCase {
    const char* name;
    // The scene is built only when the test runs, since the table is filled at program start,
    // before the fixture has made a world.
    std::function<void()> arrange;
    Ray ray;
    float maxDistance;
    const char* expected; // nullptr: no hit
    float distance;
};

class RaycastNearest : public PhysicsFixture, public ::testing::WithParamInterface<RaycastCase> {};

// The distance limit of 8.9 falls just short of the nearest layer at 8.995, so that row expects no
// hit.
const RaycastCase kCases[] = {
    {"HigherSortingOrderIsNearerAndHitFirst", Layers, kFromCamera, engine::Mathf::Infinity, "Order5",
     10.0f + DepthOf(5)},
    {"OutsideTheNearestRectangleTheNextOneIsHit", Layers, Ray({-1.4f, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}),
     engine::Mathf::Infinity, "Order2", 10.0f + DepthOf(2)},
    {"DisabledCollidersAreSkipped",
     [] {
         Layers();
         GameObject::Find("Order5")->GetComponent<engine::BoxCollider>()->SetEnabled(false);
     },
     kFromCamera, engine::Mathf::Infinity, "Order2", 10.0f + DepthOf(2)},
    {"InactiveObjectsAreSkipped",
     [] {
         Layers();
         // With the two nearer layers gone, the farthest one is left at distance 9.
         GameObject::Find("Order5")->SetActive(false);
         GameObject::Find("Order2")->SetActive(false);
     },
     kFromCamera, engine::Mathf::Infinity, "Order0", 10.0f + DepthOf(0)},
    {"MaxDistanceCutsTheRay", Layers, kFromCamera, 8.9f, nullptr, 0.0f},
    {"ARayThatStartsInsideABoxSeesOnlyWhatIsBeyond",
     [] {
         // The ray starts at the centre of this box, and its far side at distance 2 must not be
         // reported either.
         Collider("Around", {0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f});
         Collider("Beyond", {0.0f, 0.0f, 5.0f}, {1.0f, 1.0f, 0.0f});
     },
     Ray({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}), engine::Mathf::Infinity, "Beyond", 5.0f},
    {"TwoDimensionalCollidersAreNotSeen",
     [] {
         auto& flat = GameObject::Create("Flat");
         flat.AddComponent<engine::BoxCollider2D>().size = {5.0f, 5.0f};
     },
     kFromCamera, engine::Mathf::Infinity, nullptr, 0.0f},
    {"RotatedBoxIsHitAlongItsLength",
     [] {
         // Turned by 45 degrees the bar lies along y = x. The point (1, 1) is 1.414 from the
         // centre, within the half length of 2.
         auto& bar = Collider("Bar", {0.0f, 0.0f, 0.0f}, {4.0f, 0.2f, 0.0f});
         bar.transform().SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 45.0f));
     },
     Ray({1.0f, 1.0f, -10.0f}, {0.0f, 0.0f, 1.0f}), engine::Mathf::Infinity, "Bar", 10.0f},
    {"RotatedBoxIsMissedAcrossItsLength",
     [] {
         // The point (1, -1) is just as far away but across the bar, where it reaches only 0.1.
         auto& bar = Collider("Bar", {0.0f, 0.0f, 0.0f}, {4.0f, 0.2f, 0.0f});
         bar.transform().SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 45.0f));
     },
     Ray({1.0f, -1.0f, -10.0f}, {0.0f, 0.0f, 1.0f}), engine::Mathf::Infinity, nullptr, 0.0f},
    {"ARectangleTurnedEdgeOnIsMissedFromTheFront",
     [] {
         // The quarter turn puts the card into the plane x = 0, so a ray parallel to that plane at
         // x = 0.5 never meets it.
         auto& card = Collider("Card", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 0.0f});
         card.transform().SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
     },
     Ray({0.5f, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}), engine::Mathf::Infinity, nullptr, 0.0f},
    {"ARectangleTurnedEdgeOnIsHitFromTheSide",
     [] {
         // From the side the card shows its full face: the ray crosses x = 0 after 6 units, at y
         // and z 0.5, within the half size of 1.
         auto& card = Collider("Card", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 0.0f});
         card.transform().SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
     },
     Ray({-6.0f, 0.5f, 0.5f}, {1.0f, 0.0f, 0.0f}), engine::Mathf::Infinity, "Card", 6.0f},
    {"ScaleWidensTheBox",
     [] {
         // The scaled half width is 2, so x = 1.5 is inside. The depth is unscaled, which puts the
         // front at z = -0.5 and the hit at 9.5.
         Collider("Wide", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f})
             .transform()
             .SetLocalScale({4.0f, 1.0f, 1.0f});
     },
     Ray({1.5f, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}), engine::Mathf::Infinity, "Wide", 9.5f},
    {"UnscaledBoxIsMissedThere",
     [] {
         Collider("Narrow", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
     },
     Ray({1.5f, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}), engine::Mathf::Infinity, nullptr, 0.0f},
    {"TheParentsTransformAppliesAndTheCentreIsLocal",
     [] {
         // The local centre is scaled and then moved: 10 + 2 x 1 = 12. The box covers x from 11 to
         // 13 and its front is at z = -1.
         auto& parent = GameObject::Create("Parent");
         parent.transform().SetPosition({10.0f, 0.0f, 0.0f});
         parent.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
         Collider("Child", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, &parent.transform())
             .GetComponent<engine::BoxCollider>()
             ->center = Vector3{1.0f, 0.0f, 0.0f};
     },
     // Child box in the world: centre (12, 0, 0), size 2.
     Ray({12.9f, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}), engine::Mathf::Infinity, "Child", 9.0f},
    {"ZeroScaleHidesTheBox",
     [] {
         // A scale of zero cannot be inverted to bring the ray into the box's space, so this must
         // end as a plain miss.
         Collider("Hidden", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f})
             .transform()
             .SetLocalScale({0.0f, 0.0f, 0.0f});
     },
     kFromCamera, engine::Mathf::Infinity, nullptr, 0.0f},
    {"ADiagonalRayMeetsTheBoxCorner",
     [] {
         // Each axis goes from -4 to -1, so the distance is 3 times the root of 3, about 5.196.
         // The direction is not of unit length, yet the distance is expected in world units.
         Collider("Cube", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
     },
     Ray({-4.0f, -4.0f, -4.0f}, {1.0f, 1.0f, 1.0f}), engine::Mathf::Infinity, "Cube", 3.0f * 1.7320508f},
};

TEST_P(RaycastNearest, FindsTheNearestEnabledBox) {
    const auto& row = GetParam();
    row.arrange();
    RaycastHit hit;
    const bool found = Physics::Raycast(row.ray, hit, row.maxDistance);
    if (row.expected == nullptr) {
        EXPECT_FALSE(found);
        // A miss has to leave the collider empty, so callers can test the hit as well as the
        // return value.
        EXPECT_EQ(hit.collider, nullptr);
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.transform->gameObject().name(), row.expected);
    EXPECT_EQ(&hit.collider->gameObject(), &hit.transform->gameObject());
    EXPECT_NEAR(hit.distance, row.distance, 1e-4f);
    // The point is derived from the expected distance, so a hit with the right distance but a
    // wrong point still fails.
    const Vector3 expectedPoint = row.ray.GetPoint(row.distance);
    EXPECT_NEAR(hit.point.x, expectedPoint.x, 1e-4f);
    EXPECT_NEAR(hit.point.y, expectedPoint.y, 1e-4f);
    EXPECT_NEAR(hit.point.z, expectedPoint.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Raycast, RaycastNearest, ::testing::ValuesIn(kCases), CaseName{});

TEST_F(PhysicsFixture, HitsCompareByCollider) {
    Layers();
    RaycastHit first;
    RaycastHit second;
    RaycastHit other;
    ASSERT_TRUE(Physics::Raycast(kFromCamera, first));
    // Starts 10 units further back and at another place on Order5, so distance and point differ
    // from the first hit while the collider is the same.
    ASSERT_TRUE(Physics::Raycast(Ray({1.0f, 0.5f, -20.0f}, {0.0f, 0.0f, 1.0f}), second));
    ASSERT_TRUE(Physics::Raycast(Ray({-1.4f, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}), other));
    EXPECT_NE(first.distance, second.distance);
    EXPECT_TRUE(first == second);
    EXPECT_FALSE(first == other);
    // Two hits without a collider compare as equal.
    EXPECT_TRUE(RaycastHit{} == RaycastHit{});
}

TEST_F(PhysicsFixture, TemplateAuthoredBoxIsHit) {
    auto* card = engine::Instantiate(std::string_view("Prefabs/Card"));
    ASSERT_NE(card, nullptr);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({3.4f, 0.0f, -10.0f}, {0.0f, 0.0f, 1.0f}), hit));
    // The instance's name is the template's with the suffix added.
    EXPECT_EQ(hit.transform->gameObject().name(), "Card(Clone)");
    // An order of 7 gives a depth of -1.007, so the expected distance is 8.993.
    EXPECT_NEAR(hit.distance, 10.0f + DepthOf(7), 1e-4f);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

} // namespace
