#include "SceneFixture.h"

#include "engine/scene/Find.h"

using engine::GameObject;
using engine::Ref;
using probe::Probe;
using Strings = std::vector<std::string>;

namespace {

// Moves a named child out to the scene root when its parent is destroyed.
class Rescuer : public engine::MonoBehaviour {
public:
    void OnDestroy() override {
        if (auto* child = transform().Find("Keep")) {
            child->SetParent(nullptr);
        }
    }
};

// Destroys another object from inside its own destruction hook.
class ChainDestroyer : public engine::MonoBehaviour {
public:
    Ref<GameObject> next;
    void OnDestroy() override {
        if (next) {
            world().Destroy(*next);
        }
    }
};

class DestroyTest : public SceneFixture {};

TEST_F(DestroyTest, TheObjectStaysFoundCountedAndLiveUntilTheEndOfTheFrame) {
    auto& parent = GameObject::Create("Parent");
    auto& child = probe::MakeProbe("Doomed", "doomed", &parent.transform());
    Ref<GameObject> handle(&child);
    Ref<Probe> probeHandle(child.GetComponent<Probe>());
    test().Step();

    world().Destroy(child);
    world().Destroy(child); // twice does nothing
    EXPECT_TRUE(handle);
    EXPECT_EQ(parent.transform().childCount(), 1u);
    EXPECT_EQ(GameObject::Find("Parent/Doomed"), &child);
    EXPECT_TRUE(child.destroyPending());

    events().clear();
    test().Step();
    EXPECT_EQ(probe::Only({"Update", "OnDisable", "OnDestroy"}),
              (Strings{"doomed:Update", "doomed:OnDisable", "doomed:OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_FALSE(probeHandle);
    EXPECT_THROW(handle->name(), engine::MissingReferenceException);
    EXPECT_EQ(parent.transform().childCount(), 0u);
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
}

TEST_F(DestroyTest, SubtreeGetsHooksParentFirstAndAChildMovedOutByAnAncestorSurvives) {
    probe::Register();
    engine::ComponentRegistry::Global().Register<Rescuer>("Rescuer");
    auto& root = probe::MakeProbe("Root", "root");
    root.AddComponent<Rescuer>();
    auto& keep = probe::MakeProbe("Keep", "keep", &root.transform());
    auto& lose = probe::MakeProbe("Lose", "lose", &root.transform());
    probe::MakeProbe("Inactive", "inactive", &lose.transform()).SetActive(false);
    Ref<GameObject> keepRef(&keep);
    Ref<GameObject> loseRef(&lose);
    test().Step();
    events().clear();

    world().Destroy(root);
    test().Step();

    EXPECT_EQ(probe::Only({"OnDisable", "OnDestroy"}),
              (Strings{"root:OnDisable", "root:OnDestroy", "lose:OnDisable", "lose:OnDestroy",
                       "inactive:OnDestroy"}));
    ASSERT_TRUE(keepRef);
    EXPECT_EQ(keepRef->transform().parent(), nullptr);
    EXPECT_FALSE(loseRef);
    EXPECT_EQ(GameObject::Find("Keep"), keepRef.Get());
}

TEST_F(DestroyTest, DestroyCalledInsideADestructionHookTakesEffectInTheSameFrame) {
    engine::ComponentRegistry::Global().Register<ChainDestroyer>("ChainDestroyer");
    auto& first = GameObject::Create("First");
    auto& second = GameObject::Create("Second");
    first.AddComponent<ChainDestroyer>().next = &second;
    Ref<GameObject> secondRef(&second);
    world().Destroy(first);
    test().Step();
    EXPECT_FALSE(secondRef);
}

TEST_F(DestroyTest, DestructionEndsRoutinesAndDelayedCallsSilently) {
    auto& obj = probe::MakeProbe("Obj", "obj");
    auto* p = obj.GetComponent<Probe>();
    p->InvokeRepeating("Ping", 0.0f, 0.1f);
    test().Step();
    EXPECT_EQ(world().scheduler().InvokeCount(), 1u);
    world().Destroy(obj);
    test().Step(30);
    EXPECT_EQ(world().scheduler().InvokeCount(), 0u);
    EXPECT_EQ(probe::Only({"Ping"}).size(), 1u); // only the frame before the destroy
}

TEST_F(DestroyTest, DestroyingOneComponentRunsOnlyItsHooksAndKeepsTheObject) {
    auto& obj = probe::MakeProbe("Obj", "first");
    obj.AddComponent<Probe>().label = "second";
    test().Step();
    events().clear();
    world().Destroy(*obj.GetComponents<Probe>()[0]);
    test().Step();
    EXPECT_EQ(probe::Only({"OnDisable", "OnDestroy"}), (Strings{"first:OnDisable", "first:OnDestroy"}));
    ASSERT_EQ(obj.GetComponents<Probe>().size(), 1u);
    EXPECT_EQ(obj.GetComponent<Probe>()->label, "second");
    world().Destroy(obj.transform());
    EXPECT_EQ(test().ErrorCount(), 1u);
}

TEST_F(DestroyTest, AnObjectThatNeverWokeGetsNoDestructionHooks) {
    auto* sleeper = Spawn("Prefabs/Sleeper");
    ASSERT_NE(sleeper, nullptr);
    world().Destroy(*sleeper);
    test().Step();
    EXPECT_TRUE(probe::Only({"Awake", "OnDisable", "OnDestroy"}).empty());
}

} // namespace
