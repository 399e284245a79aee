/*
 * Checks a pool that keeps created objects in lists under a key and hands out inactive ones again.
 * CreateObject reuses an object that FindUsable would give, or makes a new one from the template
 * when there is none. Hide is what makes objects free again, by switching off all those under a
 * key.
 */
#include "merge/core/SceneObjectPools.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using zereziv::SceneObjectPools;

class SceneObjectPoolsTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last: the template and the pool go while the world still
    // exists.
    engine::testing::TestWorld test;
    engine::Template effect{"BlickEffect.json", nlohmann::json::parse(R"({"name": "BlickEffect"})")};
    SceneObjectPools pool;
};

TEST_F(SceneObjectPoolsTest, AllActiveMakesANewOneAndAfterHideTheFirstIsReused) {
    const engine::Quaternion none = engine::Quaternion::identity();
    engine::GameObject* first = pool.CreateObject("BlickEffect", &effect, {1.0f, 2.0f, 0.0f}, none);
    // The first object is still active and therefore in use, so the same key has to give a second
    // one.
    engine::GameObject* second = pool.CreateObject("BlickEffect", &effect, {3.0f, 4.0f, 0.0f}, none);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name(), "BlickEffect(Clone)");
    EXPECT_EQ(pool.cache["BlickEffect"].size(), 2u);

    // Switches the objects off without destroying them or taking them out of the cache.
    pool.Hide("BlickEffect");
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    // Both are free now, and the one that was made first is given first.
    EXPECT_EQ(pool.FindUsable("BlickEffect"), first);
    // Reuse has to switch the object on again and move it to the new place, or the effect would
    // stay hidden or show at its old position. The cache stays at two entries.
    engine::GameObject* again = pool.CreateObject("BlickEffect", &effect, {5.0f, 6.0f, 0.0f}, none);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FLOAT_EQ(first->transform().position().x, 5.0f);
    EXPECT_EQ(pool.cache["BlickEffect"].size(), 2u);
}

TEST_F(SceneObjectPoolsTest, UnknownKeysAndGoneObjectsGiveNothing) {
    EXPECT_EQ(pool.FindUsable("CompoundEffect"), nullptr);
    // Hiding a key that was never used must do no harm.
    pool.Hide("CompoundEffect");
    engine::GameObject* made =
        pool.CreateObject("CompoundEffect", &effect, {}, engine::Quaternion::identity());
    ASSERT_NE(made, nullptr);
    // Switched off first, so the object would count as usable if it still existed. The null
    // pointer below is then due to its destruction alone.
    made->SetActive(false);
    test.world().Destroy(*made);
    // Gives the world a frame to carry out the destruction.
    test.Step();
    EXPECT_EQ(pool.FindUsable("CompoundEffect"), nullptr);

    // The list still belongs to a destroyed object here, and clearing has to cope with that
    // without an error.
    pool.ClearAll();
    EXPECT_TRUE(pool.cache.empty());
    EXPECT_EQ(test.ErrorCount(), 0u);
}

} // namespace
