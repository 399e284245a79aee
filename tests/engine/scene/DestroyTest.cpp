/*
 * Checks that destruction is deferred: Destroy marks an object or component, and the hooks and the
 * removal follow in the next Step. A DestroyCase builds its objects, destroys some of them, steps
 * the frame and checks what is left. The single parameterized test then filters the log that the
 * probes share by hook name and compares it in order. Cases whose set-up logs events of its own
 * clear that log just before the destroy.
 */
#include "SceneFixture.h"

#include "engine/scene/Find.h"

#include <functional>

using engine::GameObject;
using engine::Ref;
using probe::Probe;
using Strings = std::vector<std::string>;

namespace {

// Moves a named child out to the scene root when its parent is destroyed.
class Rescuer : public engine::MonoBehaviour {
public:
    // The children are still attached while the parent's hook runs, so Find can reach "Keep".
    // Moving it to the root at this point takes it out of the subtree before its own turn comes.
    void OnDestroy() override {
        if (auto* child = transform().Find("Keep")) {
            child->SetParent(nullptr);
        }
    }
};

// Destroys another object from inside its own destruction hook.
class ChainDestroyer : public engine::MonoBehaviour {
public:
    // A Ref instead of a plain pointer, so the check in OnDestroy turns false once the target has
    // been destroyed.
    Ref<GameObject> next;
    void OnDestroy() override {
        if (next) {
            world().Destroy(*next);
        }
    }
};

// The hooks field selects which logged events are compared, and expected lists them in order as
// "label:hook". An empty expected list states that none of the selected hooks ran.
struct DestroyCase {
    const char* name;
    std::function<void(SceneFixture&)> act; // makes, destroys and checks; hooks are compared after
    Strings hooks;
    Strings expected;
};

class Destroying : public SceneFixture, public ::testing::WithParamInterface<DestroyCase> {};

const DestroyCase kDestroyCases[] = {
    {"TheObjectStaysFoundCountedAndLiveUntilTheEndOfTheFrame",
     [](SceneFixture& f) {
         auto& parent = GameObject::Create("Parent");
         auto& child = probe::MakeProbe("Doomed", "doomed", &parent.transform());
         Ref<GameObject> handle(&child);
         Ref<Probe> probeHandle(child.GetComponent<Probe>());
         // This frame gets the first Update over with. After the clear, the one "doomed:Update"
         // expected below can come only from the frame that follows the Destroy calls.
         f.test().Step();
         probe::Events().clear();

         f.world().Destroy(child);
         f.world().Destroy(child); // twice does nothing
         EXPECT_TRUE(handle);
         EXPECT_EQ(parent.transform().childCount(), 1u);
         EXPECT_EQ(GameObject::Find("Parent/Doomed"), &child);
         EXPECT_TRUE(child.destroyPending());

         // The marked object still takes part in this frame: it gets its Update, then OnDisable
         // and OnDestroy, and after that the references to it and to its component read as null.
         f.test().Step();
         EXPECT_FALSE(handle);
         EXPECT_TRUE(handle == nullptr);
         EXPECT_FALSE(probeHandle);
         EXPECT_THROW(handle->name(), engine::MissingReferenceException);
         EXPECT_EQ(parent.transform().childCount(), 0u);
         EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
     },
     {"Update", "OnDisable", "OnDestroy"},
     {"doomed:Update", "doomed:OnDisable", "doomed:OnDestroy"}},
    {"SubtreeGetsHooksParentFirstAndAChildMovedOutByAnAncestorSurvives",
     [](SceneFixture& f) {
         engine::ComponentRegistry::Global().Register<Rescuer>("Rescuer");
         auto& root = probe::MakeProbe("Root", "root");
         root.AddComponent<Rescuer>();
         auto& keep = probe::MakeProbe("Keep", "keep", &root.transform());
         auto& lose = probe::MakeProbe("Lose", "lose", &root.transform());
         probe::MakeProbe("Inactive", "inactive", &lose.transform()).SetActive(false);
         Ref<GameObject> keepRef(&keep);
         Ref<GameObject> loseRef(&lose);
         f.test().Step();
         probe::Events().clear();

         // Only the root is marked. Its OnDestroy moves Keep away, so no "keep" event is expected,
         // while Lose and its inactive child go down with the root.
         f.world().Destroy(root);
         f.test().Step();
         ASSERT_TRUE(keepRef);
         EXPECT_EQ(keepRef->transform().parent(), nullptr);
         EXPECT_FALSE(loseRef);
         EXPECT_EQ(GameObject::Find("Keep"), keepRef.Get());
     },
     {"OnDisable", "OnDestroy"},
     // The inactive child woke before it was hidden: it gets OnDestroy but no OnDisable.
     {"root:OnDisable", "root:OnDestroy", "lose:OnDisable", "lose:OnDestroy", "inactive:OnDestroy"}},
    {"DestroyCalledInsideADestructionHookTakesEffectInTheSameFrame",
     [](SceneFixture& f) {
         engine::ComponentRegistry::Global().Register<ChainDestroyer>("ChainDestroyer");
         auto& first = GameObject::Create("First");
         auto& second = probe::MakeProbe("Second", "second");
         first.AddComponent<ChainDestroyer>().next = &second;
         f.world().Destroy(first);
         // Second is marked while First is being torn down. One Step has to finish both, so the
         // engine must pick up objects marked during the teardown itself.
         f.test().Step();
         EXPECT_EQ(GameObject::Find("Second"), nullptr);
     },
     {"OnDestroy"},
     {"second:OnDestroy"}},
    {"DestructionEndsRepeatingDelayedCallsSilently",
     [](SceneFixture& f) {
         auto& obj = probe::MakeProbe("Obj", "obj");
         obj.GetComponent<Probe>()->InvokeRepeating("Ping", 0.0f, 0.1f);
         f.test().Step();
         EXPECT_EQ(f.world().scheduler().InvokeCount(), 1u);
         f.world().Destroy(obj);
         // Thirty more frames give a surviving call room to fire again. The scheduler's entry has
         // to go too, which takes the count from 1 to 0.
         f.test().Step(30);
         EXPECT_EQ(f.world().scheduler().InvokeCount(), 0u);
     },
     {"Ping"},
     {"obj:Ping"}}, // only the frame before the destroy
    {"DestroyingOneComponentRunsOnlyItsHooksAndKeepsTheObject",
     [](SceneFixture& f) {
         auto& obj = probe::MakeProbe("Obj", "first");
         obj.AddComponent<Probe>("second");
         f.test().Step();
         probe::Events().clear();
         // Components are listed in the order they were added, so index 0 is the one labelled
         // "first".
         f.world().Destroy(*obj.GetComponents<Probe>()[0]);
         f.test().Step();
         ASSERT_EQ(obj.GetComponents<Probe>().size(), 1u);
         EXPECT_EQ(obj.GetComponent<Probe>()->label, "second");
         // A Transform cannot be destroyed apart from its object: the request is logged as one
         // error and does not throw.
         f.world().Destroy(obj.transform());
         EXPECT_EQ(f.test().ErrorCount(), 1u);
     },
     {"OnDisable", "OnDestroy"},
     {"first:OnDisable", "first:OnDestroy"}},
    {"AnObjectThatNeverWokeGetsNoDestructionHooks",
     [](SceneFixture& f) {
         // The template is inactive, so Awake has not run on the copy. Awake is among the compared
         // hooks to prove that destroying it does not wake it first.
         auto* sleeper = f.Spawn("Prefabs/Sleeper");
         ASSERT_NE(sleeper, nullptr);
         f.world().Destroy(*sleeper);
         f.test().Step();
     },
     {"Awake", "OnDisable", "OnDestroy"},
     {}},
};

TEST_P(Destroying, Matches) {
    GetParam().act(*this);
    EXPECT_EQ(probe::Only(GetParam().hooks), GetParam().expected) << test().DumpTree();
}

INSTANTIATE_TEST_SUITE_P(Destroy, Destroying, ::testing::ValuesIn(kDestroyCases), CaseName{});

} // namespace
