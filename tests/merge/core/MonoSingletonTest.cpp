/*
 * Pins down what Instance() hands back in three scenes: an empty one, one that already holds the
 * component, and one whose instance was destroyed. Every test builds its own TestWorld first,
 * since lookup and creation both work on the scene. The counter raised in Init tells a made
 * singleton (one set-up) from a found one (none).
 */
#include "merge/core/MonoSingleton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/testing/TestWorld.h"

#include <gtest/gtest.h>

namespace zereziv::Qam_Cat {

// A scene singleton that counts the set-ups it gets.
class CountingSingleton final : public MonoSingleton<CountingSingleton> {
public:
    int inits = 0;
    void Init() override { ++inits; }
};

} // namespace zereziv::Qam_Cat

namespace {

using zereziv::Qam_Cat::CountingSingleton;

TEST(MonoSingletonTest, WithoutOneInTheSceneANamedObjectIsMadeAndSetUpOnce) {
    engine::testing::TestWorld test;
    CountingSingleton* made = CountingSingleton::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "Singleton Of Qam_Cat.CountingSingleton");
    EXPECT_EQ(made->inits, 1);
    EXPECT_EQ(CountingSingleton::Instance(), made);
    EXPECT_EQ(made->inits, 1);
}

TEST(MonoSingletonTest, OneAlreadyInTheSceneIsTakenWithoutSetUp) {
    engine::testing::TestWorld test;
    auto& existing = engine::GameObject::Create("Helper").AddComponent<CountingSingleton>();
    EXPECT_EQ(CountingSingleton::Instance(), &existing);
    EXPECT_EQ(existing.inits, 0);
}

TEST(MonoSingletonTest, AGoneInstanceIsReplacedByAFreshOne) {
    engine::testing::TestWorld test;
    CountingSingleton* first = CountingSingleton::Instance();
    test.world().Destroy(first->gameObject());
    // A frame passes between Destroy and the next lookup, so the instance is really gone by then.
    test.Step();
    CountingSingleton* second = CountingSingleton::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->inits, 1);
    EXPECT_EQ(test.ErrorCount(), 0u);
}

} // namespace
