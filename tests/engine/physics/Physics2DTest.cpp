/*
 * Drops, bounces and collides boxes in a fresh world per test and compares where they end up, how
 * fast they move and which contacts they heard. The fixture's Box builds the objects, test()
 * advances game time, and the probes on the objects collect the tags that the assertions read
 * afterwards. Physics moves in fixed steps fed by the frame time, so most expected values are
 * derived by counting steps. Objects are arranged before time advances. Parameterised tables give
 * each outcome its own named test.
 */
#include "PhysicsFixture.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <functional>

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Strings = std::vector<std::string>;

namespace {

// Half a second is counted as 25 steps below, so a step is 0.02 s and changes a falling body's
// speed by -9.81 x 0.02 = -0.1962.
constexpr float kStep = engine::Physics2DWorld::FixedStep;
// This has to equal the gravity a new world starts with, because the fall formulas use it without
// calling SetGravity first.
constexpr float kGravity = -9.81f;

// A unit box dropped from y = 5 onto a static floor whose top is at y = 0.5.
struct DropCase {
    const char* name;
    // Runs once both objects exist and before the first step, so a change made here holds for the
    // whole fall.
    std::function<void(GameObject& box, GameObject& floor)> arrange;
    enum class Outcome { Rests, FallsThrough, Stays } outcome;
};

class DropOntoFloor : public PhysicsFixture, public ::testing::WithParamInterface<DropCase> {};

// The first row changes nothing and is the control: it shows that the box would land if the other
// rows did not switch something off.
const DropCase kDrops[] = {
    {"LandsOnceAndRests", [](GameObject&, GameObject&) {}, DropCase::Outcome::Rests},
    {"DisabledBoxColliderPassesThrough",
     [](GameObject& box, GameObject&) { box.GetComponent<engine::BoxCollider2D>()->SetEnabled(false); },
     DropCase::Outcome::FallsThrough},
    {"DisabledFloorColliderLetsItThrough",
     [](GameObject&, GameObject& floor) { floor.GetComponent<engine::BoxCollider2D>()->SetEnabled(false); },
     DropCase::Outcome::FallsThrough},
    {"InactiveFloorTakesNoPart", [](GameObject&, GameObject& floor) { floor.SetActive(false); },
     DropCase::Outcome::FallsThrough},
    {"FloorUnderAnInactiveParentTakesNoPart",
     [](GameObject&, GameObject& floor) {
         // The floor stays active in itself and only its parent is switched off, so the collider
         // has to look at the whole chain of parents.
         auto& ground = GameObject::Create("Ground");
         floor.transform().SetParent(&ground.transform());
         ground.SetActive(false);
     },
     DropCase::Outcome::FallsThrough},
    {"InactiveBoxDoesNotMove", [](GameObject& box, GameObject&) { box.SetActive(false); },
     DropCase::Outcome::Stays},
};

TEST_P(DropOntoFloor, CollisionEnterAndFinalPlace) {
    const auto& row = GetParam();
    auto& floor = Box("Floor", {0.0f, 0.0f}, {10.0f, 1.0f}, false);
    floor.SetTag("Floor");
    auto& box = Box("Box", {0.0f, 5.0f}, {1.0f, 1.0f}, true);
    box.SetTag("Crate");
    row.arrange(box, floor);
    // Falling from 5 to 1 takes about 0.9 s, which leaves two seconds in which a resting box could
    // wrongly report a second contact.
    test().StepSeconds(3.0);

    const float y = box.transform().position().y;
    switch (row.outcome) {
    case DropCase::Outcome::Rests:
        EXPECT_EQ(ProbeOf(box).tags, Strings{"Floor"});
        EXPECT_EQ(ProbeOf(floor).tags, Strings{"Crate"});
        // The floor's top at 0.5 plus the box's half height of 0.5 puts the resting centre at 1.
        EXPECT_NEAR(y, 1.0f, 1e-4f);
        EXPECT_EQ(BodyOf(box).velocity.y, 0.0f);
        break;
    case DropCase::Outcome::FallsThrough:
        EXPECT_TRUE(ProbeOf(box).tags.empty());
        EXPECT_TRUE(ProbeOf(floor).tags.empty());
        // Three seconds are 150 steps: 5 - 9.81 x 0.0004 x 150 x 151 / 2 is about -39.4, well
        // below the limit.
        EXPECT_LT(y, -30.0f);
        break;
    case DropCase::Outcome::Stays:
        EXPECT_TRUE(ProbeOf(floor).tags.empty());
        // The comparison is exact because an inactive body must not be moved by even one step.
        EXPECT_EQ(y, 5.0f);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Physics2D, DropOntoFloor, ::testing::ValuesIn(kDrops), CaseName{});

// A collider switched off ends its contacts; switched on again while touching, it begins a new one.
TEST_F(PhysicsFixture, ReenabledColliderBeginsANewContact) {
    // The box starts half a unit above its resting height and lands after about a third of a
    // second, so the first contact is in place before the collider is switched off.
    auto& floor = Box("Floor", {0.0f, 0.0f}, {10.0f, 1.0f}, false);
    floor.SetTag("Floor");
    auto& box = Box("Box", {0.0f, 1.5f}, {1.0f, 1.0f}, true);
    test().StepSeconds(1.0);
    ASSERT_EQ(ProbeOf(box).tags, Strings{"Floor"});

    auto* collider = box.GetComponent<engine::BoxCollider2D>();
    collider->SetEnabled(false);
    // Three frames are 0.05 s, enough for at least two fixed steps. The box sinks only a little
    // and still overlaps the floor when the collider returns.
    test().Step(3);
    EXPECT_LT(box.transform().position().y, 1.0f) << "it sinks into the floor meanwhile";
    collider->SetEnabled(true);
    test().StepSeconds(1.0);
    // The second entry for the same floor shows that switching off ended the old contact; a
    // contact merely resumed would leave one entry.
    EXPECT_EQ(ProbeOf(box).tags, (Strings{"Floor", "Floor"}));
    EXPECT_NEAR(box.transform().position().y, 1.0f, 1e-4f);
}

// The fall, sampled at equal game times, is the same at 60 and at 30 frames a second, and in free fall it
// follows the fixed step exactly: after n steps y = y0 + g h^2 n (n + 1) / 2.
TEST_F(PhysicsFixture, FixedStepMakesTheFallIndependentOfTheFrameRate) {
    const auto run = [this](float frameSeconds) {
        // Replaces the world made by SetUp, and on the second call the one from the first run, so
        // it must come before the boxes are made.
        MakeWorld(frameSeconds);
        Box("Floor", {0.0f, 0.0f}, {10.0f, 1.0f}, false).SetTag("Floor");
        auto& box = Box("Box", {0.2f, 5.0f}, {1.0f, 1.0f}, true);
        std::vector<float> samples;
        for (int tenth = 0; tenth < 15; ++tenth) {
            // A tenth of a second is 6 frames at 60 a second and 3 at 30, but 5 fixed steps in
            // both.
            test().StepSeconds(0.1);
            samples.push_back(box.transform().position().y);
        }
        // An ASSERT would not compile here, because it returns without a value and this lambda
        // returns the samples.
        EXPECT_EQ(ProbeOf(box).tags, Strings{"Floor"});
        return samples;
    };
    const auto at60 = run(1.0f / 60.0f);
    const auto at30 = run(1.0f / 30.0f);
    // Exact equality is intended: both runs must perform the same float operations in the same
    // order.
    EXPECT_EQ(at60, at30);
    // Only the first half second is compared with the formula. After 25 steps the box is at 5 -
    // 0.003924 x 325 = 3.7247, still above the floor. Sample 0 was taken after 5 steps, hence the
    // index tenth - 1.
    for (int tenth = 1; tenth <= 5; ++tenth) {
        const float n = 5.0f * static_cast<float>(tenth);
        EXPECT_NEAR(at60[static_cast<std::size_t>(tenth - 1)],
                    5.0f + kGravity * kStep * kStep * n * (n + 1.0f) / 2.0f, 1e-4f)
            << "after " << n << " steps";
    }
    EXPECT_NEAR(at60.back(), 1.0f, 1e-4f);
}

// Real time per frame, and the number of fixed steps run so far; the frame clock cuts a frame to 1/3 s.
struct AccumulationFrame {
    double realSeconds;
    int totalSteps;
};

TEST_F(PhysicsFixture, StepsAccumulateAcrossFramesAndALongFrameIsCappedByTheClock) {
    auto& box = Box("Falling", {0.0f, 100.0f}, {1.0f, 1.0f}, true);
    // The unused time carries over. Two frames of 1/60 s make 0.0333: one step, 0.0133 left. The 1
    // s frame is cut to 0.3333, giving 0.3467: 17 steps, 0.0067 left. Adding 0.02 gives one more
    // step, 0.005 brings the rest to 0.0117 without a step, and 0.015 completes the twentieth.
    const AccumulationFrame frames[] = {
        {1.0 / 60.0, 0}, {1.0 / 60.0, 1}, {1.0, 18}, {0.02, 19}, {0.0, 19}, {0.005, 19}, {0.015, 20},
    };
    for (const auto& frame : frames) {
        // The clock is advanced by hand, since these frames differ in length and the world's own
        // frame length is fixed.
        test().realTime().Advance(frame.realSeconds);
        test().runtime().Frame();
        // Speed serves as the step counter, as each step adds the same amount: 18 steps give
        // -3.5316. Nothing lies below the box to stop it.
        EXPECT_NEAR(BodyOf(box).velocity.y, kGravity * kStep * static_cast<float>(frame.totalSteps), 1e-4f)
            << "after a frame of " << frame.realSeconds << " s";
    }
}

TEST_F(PhysicsFixture, GravityScaleAndWorldGravityShapeTheFall) {
    auto& heavy = Box("Heavy", {0.0f, 100.0f}, {1.0f, 1.0f}, true);
    auto& floating = Box("Floating", {5.0f, 100.0f}, {1.0f, 1.0f}, true);
    BodyOf(heavy).gravityScale = 2.0f;
    BodyOf(floating).gravityScale = 0.0f;
    test().StepSeconds(0.5); // 25 steps
    EXPECT_NEAR(BodyOf(heavy).velocity.y, 2.0f * kGravity * kStep * 25.0f, 1e-3f);
    EXPECT_EQ(floating.transform().position().y, 100.0f);

    physics().SetGravity(Vector2{1.0f, 0.0f});
    // Gravity now points sideways, so the gain in x is measured from here: 2 x 1 x 0.02 x 25 = 1.
    const float before = BodyOf(heavy).velocity.x;
    test().StepSeconds(0.5);
    EXPECT_NEAR(BodyOf(heavy).velocity.x - before, 2.0f * 1.0f * kStep * 25.0f, 1e-3f);
}

struct BounceCase {
    const char* name;
    float bounciness;
    bool onFloor; // the bounciness is on the floor instead of the box
};

class Bounce : public PhysicsFixture, public ::testing::WithParamInterface<BounceCase> {};

// The last row expects the same height as the second, so one bouncy collider is enough and the
// other's default must not weaken it.
const BounceCase kBounces[] = {
    {"NoBouncinessStopsDead", 0.0f, false},
    {"HalfBouncinessKeepsAQuarterOfTheHeight", 0.5f, false},
    {"FullBouncinessKeepsTheHeight", 1.0f, false},
    {"TheFloorsBouncinessCountsToo", 0.5f, true},
};

// Dropped from 2 units above the floor, the box comes back up to e^2 times that height.
TEST_P(Bounce, ReflectsTheNormalSpeedByTheBounciness) {
    const auto& row = GetParam();
    auto& floor = Box("Floor", {0.0f, 0.0f}, {10.0f, 1.0f}, false);
    floor.SetTag("Floor");
    auto& box = Box("Box", {0.0f, 3.0f}, {1.0f, 1.0f}, true);
    (row.onFloor ? floor : box).GetComponent<engine::BoxCollider2D>()->bounciness = row.bounciness;

    // The resting height is the baseline, so a box that never leaves the floor gives a rise of 0.
    float highest = 1.0f;
    // The fall of 2 units takes about 0.64 s; the limit of 300 frames, or 5 s, only keeps a
    // missing contact from looping for ever.
    for (int frame = 0; frame < 300 && ProbeOf(box).tags.empty(); ++frame) {
        test().Step();
    }
    ASSERT_FALSE(ProbeOf(box).tags.empty());
    // The probe stored this speed inside the callback. It is expected to be the speed after the
    // bounce, so the contact must be resolved before the callback runs.
    const Vector2 after = ProbeOf(box).velocities.front();
    // One second covers the rise even at full bounciness, about 0.64 s. A second contact ends the
    // search, as later bounces can only be lower or equal.
    for (int frame = 0; frame < 60; ++frame) {
        test().Step();
        if (ProbeOf(box).tags.size() > 1) {
            break;
        }
        highest = std::max(highest, box.transform().position().y);
    }
    EXPECT_EQ(ProbeOf(box).tags.front(), "Floor");
    if (row.bounciness == 0.0f) {
        EXPECT_EQ(after.y, 0.0f);
        EXPECT_EQ(ProbeOf(box).tags.size(), 1u);
    } else {
        EXPECT_GT(after.y, 0.0f);
    }
    // The fixed step samples the curve at intervals, so the peak is only near 2 x e^2; for 0.5
    // that is 0.5.
    EXPECT_NEAR(highest - 1.0f, 2.0f * row.bounciness * row.bounciness, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Physics2D, Bounce, ::testing::ValuesIn(kBounces), CaseName{});

TEST_F(PhysicsFixture, SeveralBodiesLandStackAndMeetEachOther) {
    Box("Floor", {0.0f, 0.0f}, {20.0f, 1.0f}, false).SetTag("Floor");
    auto& left = Box("Left", {-5.0f, 3.0f}, {1.0f, 1.0f}, true);
    auto& right = Box("Right", {5.0f, 6.0f}, {1.0f, 1.0f}, true);
    auto& bottom = Box("Bottom", {0.0f, 3.0f}, {1.0f, 1.0f}, true);
    auto& top = Box("Top", {0.0f, 6.0f}, {1.0f, 1.0f}, true);
    for (GameObject* box : {&left, &right, &bottom, &top}) {
        box->SetTag("Box");
    }
    test().StepSeconds(4.0);

    EXPECT_EQ(ProbeOf(left).tags, Strings{"Floor"});
    EXPECT_EQ(ProbeOf(right).tags, Strings{"Floor"});
    // The order matters: the bottom box falls 2 units and is on the floor before the top one,
    // which falls 4, reaches it.
    EXPECT_EQ(ProbeOf(bottom).tags, (Strings{"Floor", "Box"}));
    EXPECT_EQ(ProbeOf(top).tags, Strings{"Box"});
    EXPECT_NEAR(left.transform().position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(right.transform().position().y, 1.0f, 1e-4f);
    // Equal masses share each push, so the stack sinks a little into itself: under a thousandth.
    EXPECT_NEAR(bottom.transform().position().y, 1.0f, 1e-3f);
    EXPECT_NEAR(top.transform().position().y, 2.0f, 1e-3f);
}

// Without gravity, two equal boxes meeting head on swap their speeds when fully bouncy and share them when
// not.
struct HeadOnCase {
    const char* name;
    float bounciness;
    float leftAfter;
    float rightAfter;
};

class HeadOn : public PhysicsFixture, public ::testing::WithParamInterface<HeadOnCase> {};

const HeadOnCase kHeadOn[] = {
    {"FullyBouncySwapSpeeds", 1.0f, -1.0f, 1.0f},
    {"NotBouncyStopTogether", 0.0f, 0.0f, 0.0f},
};

TEST_P(HeadOn, DynamicBoxesExchangeMomentum) {
    const auto& row = GetParam();
    // This must precede the first step, or the boxes would gain a downward speed.
    physics().SetGravity(Vector2{0.0f, 0.0f});
    auto& left = Box("Left", {-2.0f, 0.0f}, {1.0f, 1.0f}, true);
    auto& right = Box("Right", {2.0f, 0.0f}, {1.0f, 1.0f}, true);
    left.SetTag("L");
    right.SetTag("R");
    BodyOf(left).velocity = Vector2{1.0f, 0.0f};
    BodyOf(right).velocity = Vector2{-1.0f, 0.0f};
    // Only the left box is bouncy, yet the first row expects a complete swap of speeds.
    left.GetComponent<engine::BoxCollider2D>()->bounciness = row.bounciness;
    // The facing sides are 3 apart and close at 2 units a second, so they meet after 1.5 s and
    // have as long again to show their final speeds.
    test().StepSeconds(3.0);

    EXPECT_EQ(ProbeOf(left).tags, Strings{"R"});
    EXPECT_EQ(ProbeOf(right).tags, Strings{"L"});
    EXPECT_NEAR(BodyOf(left).velocity.x, row.leftAfter, 1e-5f);
    EXPECT_NEAR(BodyOf(right).velocity.x, row.rightAfter, 1e-5f);
    // The left box's right side may pass the right box's left side by no more than the tolerance,
    // also when both stop touching each other.
    EXPECT_LE(left.transform().position().x + 0.5f, right.transform().position().x - 0.5f + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Physics2D, HeadOn, ::testing::ValuesIn(kHeadOn), CaseName{});

TEST_F(PhysicsFixture, OffsetScaleAndChildCollidersShapeTheBody) {
    Box("Floor", {0.0f, 0.0f}, {10.0f, 1.0f}, false).SetTag("Floor");
    // A body whose only collider sits on a child, offset 1 below it and scaled by 2: it rests 2 higher.
    auto& body = GameObject::Create("Body");
    body.transform().SetPosition(Vector3{0.0f, 6.0f, 0.0f});
    body.AddComponent<engine::Rigidbody2D>();
    body.AddComponent<ContactProbe>();
    auto& shape = Box("Shape", {0.0f, 0.0f}, {1.0f, 1.0f}, false, &body.transform());
    // Box places its object in world space, which would leave the shape 6 below its parent; this
    // brings it back onto the body.
    shape.transform().SetLocalPosition(Vector3{0.0f, 0.0f, 0.0f});
    shape.transform().SetLocalScale(Vector3{2.0f, 2.0f, 1.0f});
    shape.GetComponent<engine::BoxCollider2D>()->offset = Vector2{0.0f, -0.5f};
    test().StepSeconds(3.0);

    // Shape centre = body + 2 x (0, -0.5) = body - 1; half height 1; floor top 0.5.
    EXPECT_NEAR(body.transform().position().y, 2.5f, 1e-4f);
    // One contact reaches both probes: the one beside the body and the one beside the child's
    // collider.
    EXPECT_EQ(ProbeOf(body).tags, Strings{"Floor"});
    EXPECT_EQ(ProbeOf(shape).tags, Strings{"Floor"});
}

TEST_F(PhysicsFixture, TemplateAuthoredBodiesLand) {
    auto* drop = engine::Instantiate(std::string_view("Prefabs/Drop"));
    ASSERT_NE(drop, nullptr);
    auto* crate = drop->transform().Find("Crate");
    ASSERT_NE(crate, nullptr);
    // Reads a value that comes from the template, so a field lost in loading shows up before the
    // fall is judged.
    EXPECT_EQ(BodyOf(crate->gameObject()).gravityScale, 0.5f);
    test().StepSeconds(4.0);
    EXPECT_EQ(ProbeOf(crate->gameObject()).tags, Strings{"Floor"});
    // Size 2 with offset 1: the box's bottom is the object's y, on the floor top at 0.5.
    EXPECT_NEAR(crate->position().y, 0.5f, 1e-4f);
    EXPECT_EQ(test().ErrorCount(), 0u);
}

} // namespace
