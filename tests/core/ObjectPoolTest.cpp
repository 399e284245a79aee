/*
 * Checks that the object pool hands parked objects out again before it makes new ones from a
 * template. GetObj takes a path and a name, and RecycleObj files an object under its own name, so
 * the two meet only while the names agree. Each test starts with a fresh pool, because the
 * instance is dropped in SetUp and TearDown and made again on the next access.
 */
#include "BootFixture.h"

#include "core/ObjectPool.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using boottest::BootFixture;
using zereziv::ObjectPool;

class ObjectPoolTest : public BootFixture {
protected:
    void SetUp() override {
        BootFixture::SetUp();
        ObjectPool::SetInstance(nullptr);
        MakeWorld();
    }
    void TearDown() override {
        ObjectPool::SetInstance(nullptr);
        BootFixture::TearDown();
    }
    // Asks for the instance on each call, so after SetInstance(nullptr) it returns the new pool
    // and not the old one.
    ObjectPool& pool() { return *ObjectPool::Instance(); }
};

TEST_F(ObjectPoolTest, ANewObjectComesFromThePathAndIsNamedAfterTheTemplate) {
    engine::GameObject* made = pool().GetObj("Prefabs/", "tip");
    ASSERT_NE(made, nullptr);
    // The plain name matters: an object called "tip(Clone)" would be parked under a name that
    // nobody asks for.
    EXPECT_EQ(made->name(), "tip");
    EXPECT_TRUE(made->activeSelf());
    EXPECT_NE(made->transform().Find("Text"), nullptr);
    ASSERT_EQ(pool().Prefabs.count("tip"), 1u);
    engine::GameObject* second = pool().GetObj("Prefabs/", "tip");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, made) << "nothing was parked";
    EXPECT_EQ(pool().Prefabs.size(), 1u) << "the template is loaded once";
}

TEST_F(ObjectPoolTest, ParkedObjectsComeBackActiveFirstParkedFirst) {
    struct Case {
        const char* name;
        int make;                  // objects taken from the template
        int recycle;               // of those, parked in order
        int take;                  // taken again
        std::vector<int> expected; // which of the made ones came back, in order; -1: a new one
    } cases[] = {
        {"one parked", 1, 1, 1, {0}},
        {"two parked", 2, 2, 2, {0, 1}},
        {"more taken than parked", 2, 1, 2, {0, -1}},
        {"nothing parked", 1, 0, 1, {-1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new pool per case, so that nothing parked earlier can be handed out.
        ObjectPool::SetInstance(nullptr);
        std::vector<engine::GameObject*> made;
        for (int i = 0; i < c.make; ++i) {
            made.push_back(pool().GetObj("Prefabs/", "tip"));
            ASSERT_NE(made.back(), nullptr);
        }
        for (int i = 0; i < c.recycle; ++i) {
            pool().RecycleObj(*made[static_cast<std::size_t>(i)]);
            EXPECT_FALSE(made[static_cast<std::size_t>(i)]->activeSelf());
        }
        for (int i = 0; i < c.take; ++i) {
            engine::GameObject* taken = pool().GetObj("Prefabs/", "tip");
            ASSERT_NE(taken, nullptr);
            EXPECT_TRUE(taken->activeSelf());
            // With two made and one parked, the first take returns object 0. The second must be
            // new, because object 1 is still in use.
            const int expected = c.expected[static_cast<std::size_t>(i)];
            if (expected >= 0) {
                EXPECT_EQ(taken, made[static_cast<std::size_t>(expected)]);
            } else {
                EXPECT_EQ(std::find(made.begin(), made.end(), taken), made.end());
            }
        }
        EXPECT_TRUE(pool().Pool["tip"].empty());
    }
}

// The second parking must add nothing, or two callers would be given the same object.
TEST_F(ObjectPoolTest, AnObjectParkedTwiceComesBackOnce) {
    engine::GameObject* made = pool().GetObj("Prefabs/", "tip");
    ASSERT_NE(made, nullptr);
    pool().RecycleObj(*made);
    pool().RecycleObj(*made);
    EXPECT_EQ(pool().GetObj("Prefabs/", "tip"), made);
    EXPECT_NE(pool().GetObj("Prefabs/", "tip"), made);
}

TEST_F(ObjectPoolTest, ObjectsParkedUnderTheirOwnNameServeThatName) {
    auto& row = world().CreateObject("Row");
    pool().RecycleObj(row);
    EXPECT_EQ(pool().GetObj("Prefabs/", "Row"), &row) << "no template is needed for a parked one";
    EXPECT_EQ(pool().GetObj("Prefabs/", "Row"), nullptr);
    EXPECT_EQ(Logged("ObjectPool: no template Prefabs/Row"), 1u);
    // A failed load leaves no entry behind in Prefabs.
    EXPECT_EQ(pool().Prefabs.count("Row"), 0u);
}

TEST_F(ObjectPoolTest, ObjectsThatWentWithTheirSceneAreNotHandedOut) {
    engine::GameObject* gone = pool().GetObj("Prefabs/", "tip");
    engine::GameObject* kept = pool().GetObj("Prefabs/", "tip");
    ASSERT_NE(gone, nullptr);
    ASSERT_NE(kept, nullptr);
    // The one to be destroyed is parked first, so it would be next in line. The pool has to pass
    // over it to reach the living one.
    pool().RecycleObj(*gone);
    pool().RecycleObj(*kept);
    world().Destroy(*gone);
    test().Step();
    EXPECT_EQ(pool().GetObj("Prefabs/", "tip"), kept);
}

} // namespace
