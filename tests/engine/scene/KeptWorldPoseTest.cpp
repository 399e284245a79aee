/*
 * Checks that the world pose a Transform keeps is not stale after a change to itself or to an
 * ancestor. Afresh and InverseAfresh rebuild the matrices from local values up the parent chain
 * and serve as the reference. CheckLeafFollows reads the leaf once, applies a change and compares
 * the new reading with that reference, with no frame stepped in between. Each Change runs as its
 * own test on a newly built hierarchy; two more tests cover a move that keeps the world pose and a
 * copy made from a template.
 */
#include "SceneFixture.h"

#include "engine/math/Matrix4x4.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <string>

using engine::GameObject;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

// The world matrix worked out afresh from every level's local pose.
Matrix4x4 Afresh(const Transform& t) {
    const Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    // The parent's matrix stands on the left, so a point passes through the local pose first. For
    // the leaf's origin in the fixture, (3, -4) scaled by (2, 0.5) is (6, -2), turned by 30
    // degrees about (6.20, 1.27), and with the root's offset about (16.20, 21.27).
    return t.parent() != nullptr ? Afresh(*t.parent()) * local : local;
}

// The world-to-local matrix worked out afresh from every level's inverse.
Matrix4x4 InverseAfresh(const Transform& t) {
    const Matrix4x4 local = Matrix4x4::InverseTRS(t.localPosition(), t.localRotation(), t.localScale());
    // The inverse of a product reverses its order, so here the parent's inverse stands on the
    // right and is applied first.
    return t.parent() != nullptr ? local * InverseAfresh(*t.parent()) : local;
}

// Compares without a tolerance. The reference has to multiply in the same order as the kept pose,
// since another order could differ in the last bits.
void ExpectSame(const Vector3& a, const Vector3& b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
}

// Root / Middle / Leaf, and a second root Other; each has moved, turned and scaled.
class KeptWorldPoseTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        root = &GameObject::Create("Root");
        middle = &GameObject::Create("Middle");
        leaf = &GameObject::Create("Leaf");
        other = &GameObject::Create("Other");
        middle->transform().SetParent(&root->transform(), false);
        leaf->transform().SetParent(&middle->transform(), false);
        root->transform().SetLocalPosition({10.0f, 20.0f, 0.0f});
        middle->transform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
        // An unequal scale combined with a turn makes the order of the multiplications matter, so
        // a wrong order shows up in the leaf.
        middle->transform().SetLocalScale({2.0f, 0.5f, 1.0f});
        leaf->transform().SetLocalPosition({3.0f, -4.0f, 0.0f});
        other->transform().SetLocalPosition({-7.0f, 1.0f, 0.0f});
        other->transform().SetLocalEulerAngles({0.0f, 0.0f, -45.0f});
    }

    // The leaf's world point as kept, read once before the change so that a kept value exists.
    void CheckLeafFollows(const std::function<void()>& change) {
        const Vector3 point{1.5f, 2.5f, 0.0f};
        const Vector3 before = leaf->transform().TransformPoint(point);
        change();
        const Vector3 after = leaf->transform().TransformPoint(point);
        ExpectSame(after, Afresh(leaf->transform()).MultiplyPoint3x4(point));
        // The inverse must follow the change as well, so the new world point is taken back and
        // held against the rebuilt inverse.
        ExpectSame(leaf->transform().InverseTransformPoint(after),
                   InverseAfresh(leaf->transform()).MultiplyPoint3x4(after));
        // A change without effect would let a stale value pass the comparisons above, so every
        // change has to move the point in x or y.
        EXPECT_FALSE(after.x == before.x && after.y == before.y) << "the change moved nothing";
    }

public:
    // Public because the functions in Change reach these objects from outside the class.
    GameObject* root = nullptr;
    GameObject* middle = nullptr;
    GameObject* leaf = nullptr;
    GameObject* other = nullptr;
};

struct Change {
    std::string name;
    std::function<void(KeptWorldPoseTest&)> apply;
};

class KeptWorldPoseChanges : public KeptWorldPoseTest, public ::testing::WithParamInterface<Change> {};

TEST_P(KeptWorldPoseChanges, TheLeafFollowsInTheSameFrame) {
    CheckLeafFollows([this] { GetParam().apply(*this); });
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfChange, KeptWorldPoseChanges,
    ::testing::Values(
        Change{"RootMoved",
               [](KeptWorldPoseTest& pose) {
                   pose.root->transform().SetLocalPosition({-5.0f, 8.0f, 1.0f});
               }},
        Change{"MiddleTurned",
               [](KeptWorldPoseTest& pose) {
                   pose.middle->transform().SetLocalRotation(Quaternion::Euler({0.0f, 0.0f, 75.0f}));
               }},
        Change{"MiddleScaled",
               [](KeptWorldPoseTest& pose) {
                   pose.middle->transform().SetLocalScale({0.25f, 3.0f, 1.0f});
               }},
        Change{"LeafPlacedInTheWorld",
               [](KeptWorldPoseTest& pose) {
                   // A world position has to be turned into a local one through Middle and Root,
                   // so this change depends on the ancestors' poses as well as replacing the
                   // leaf's own.
                   pose.leaf->transform().SetPosition({100.0f, -50.0f, 0.0f});
               }},
        Change{"MiddleTurnedInTheWorld",
               [](KeptWorldPoseTest& pose) {
                   pose.middle->transform().SetRotation(Quaternion::Euler({0.0f, 0.0f, -10.0f}));
               }},
        Change{"MiddleMovedUnderAnotherRoot",
               [](KeptWorldPoseTest& pose) {
                   // With false, Middle keeps its local values and takes on Other's position and
                   // turn, which moves the leaf below it too.
                   pose.middle->transform().SetParent(&pose.other->transform(), false);
               }},
        Change{"LeafMovedToTheRoot",
               [](KeptWorldPoseTest& pose) { pose.leaf->transform().SetParent(nullptr, false); }},
        Change{"MiddleTranslated",
               [](KeptWorldPoseTest& pose) {
                   // Four units along Middle's own x axis at 30 degrees shift it by about (3.46,
                   // 2).
                   pose.middle->transform().Translate({4.0f, 0.0f, 0.0f});
               }}),
    CaseName{});

TEST_F(KeptWorldPoseTest, AReparentingThatKeepsTheWorldPoseKeepsTheLeafWhereItWas) {
    const Vector3 before = leaf->transform().position();
    // Middle gets new local values that reproduce its old world pose. Rounding makes the leaf's
    // old and new positions agree only closely, while the match with the rebuilt matrix stays
    // exact.
    middle->transform().SetParent(&other->transform(), true);
    const Vector3 after = leaf->transform().position();
    ExpectSame(after, Afresh(leaf->transform()).MultiplyPoint3x4(Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
}

TEST_F(KeptWorldPoseTest, ATemplateCopyPlacedUnderAMovedParentTakesItsPose) {
    // Reading the root first makes a kept value exist, and the last check shows that placing a
    // copy below it leaves that value right.
    const Vector3 cachedRoot = root->transform().position();
    GameObject* copy = Spawn("Prefabs/Panel", &middle->transform());
    ASSERT_NE(copy, nullptr);
    ExpectSame(copy->transform().position(),
               Afresh(copy->transform()).MultiplyPoint3x4(Vector3{0.0f, 0.0f, 0.0f}));
    // The copy's children must take in the poses of Middle and Root too, not just the template's
    // own values.
    for (Transform* child : copy->transform().children()) {
        ExpectSame(child->position(), Afresh(*child).MultiplyPoint3x4(Vector3{0.0f, 0.0f, 0.0f}));
    }
    ExpectSame(root->transform().position(), cachedRoot);
}

} // namespace
