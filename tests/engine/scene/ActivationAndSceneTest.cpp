/*
 * Checks when objects and scenes change state and which hooks run in what order. Two tables drive
 * most of it: a row acts on a fresh fixture, and the shared test body then compares the recorded
 * events or the loaded scenes with the row's expectation. Probes write their hooks into one shared
 * event list, which rows clear once their set-up is done. The persistent-object tests at the end
 * follow single objects through scene loads and shutdown.
 */
#include "SceneFixture.h"

#include <functional>

using engine::GameObject;
using engine::Ref;
using probe::Probe;
using Strings = std::vector<std::string>;

namespace {

class Waiter : public engine::MonoBehaviour {
public:
    int steps = 0;
    // The first pass runs inside StartCoroutine and each later one in a following frame, so after
    // n steps the count is n + 1.
    engine::Routine Loop() {
        for (;;) {
            ++steps;
            co_await engine::NextFrame{};
        }
    }
};

struct ActivationCase {
    const char* name;
    std::function<void(SceneFixture&)> act;
    Strings expected; // the hooks and delayed calls seen after the set-up
};

class Activation : public SceneFixture, public ::testing::WithParamInterface<ActivationCase> {};

const ActivationCase kActivationCases[] = {
    {"HidingAnAncestorEndsRoutinesButKeepsDelayedCalls",
     [](SceneFixture& f) {
         auto& parent = GameObject::Create("Parent");
         auto& child = probe::MakeProbe("Child", "child", &parent.transform());
         auto& waiter = child.AddComponent<Waiter>();
         auto routine = waiter.StartCoroutine(waiter.Loop());
         child.GetComponent<Probe>()->Invoke("Ping", 0.5f);
         f.test().Step(3);
         EXPECT_TRUE(routine.IsRunning());
         const int stepsBeforeHide = waiter.steps;
         // Drops the set-up hooks, so the row's expected list starts with the hiding.
         probe::Events().clear();

         // Only the parent is switched off: the child stays active in itself but not in the
         // hierarchy, which is enough to end its routine.
         parent.SetActive(false);
         EXPECT_FALSE(routine.IsRunning());
         EXPECT_FALSE(child.activeInHierarchy());
         EXPECT_TRUE(child.activeSelf());
         // One second passes the 0.5 second delay, so Ping arrives on the hidden child while its
         // routine no longer counts.
         f.test().StepSeconds(1.0);
         EXPECT_EQ(waiter.steps, stepsBeforeHide);
     },
     {"child:OnDisable", "child:Ping"}},
    {"StartingARoutineOnAnInactiveHostIsRefusedWithAnErrorLine",
     [](SceneFixture& f) {
         auto& obj = GameObject::Create("Obj");
         auto& waiter = obj.AddComponent<Waiter>();
         obj.SetActive(false);
         auto routine = waiter.StartCoroutine(waiter.Loop());
         EXPECT_FALSE(routine.IsRunning());
         // Not even the first pass may run when the start is refused.
         EXPECT_EQ(waiter.steps, 0);
         EXPECT_EQ(f.test().ErrorCount(), 1u);
     },
     {}},
    {"DisablingTheHostComponentKeepsItsRoutineRunning",
     [](SceneFixture& f) {
         auto& waiter = GameObject::Create("Obj").AddComponent<Waiter>();
         auto routine = waiter.StartCoroutine(waiter.Loop());
         waiter.SetEnabled(false);
         f.test().Step(2);
         EXPECT_TRUE(routine.IsRunning());
         // One pass at the start and one in each of the two frames, as if the component were still
         // enabled.
         EXPECT_EQ(waiter.steps, 3);
     },
     {}},
    {"ShowingAgainRunsOnEnableButNotAwakeOrStartAgain",
     [](SceneFixture& f) {
         auto& obj = probe::MakeProbe("Panel", "panel");
         f.test().Step();
         probe::Events().clear();
         obj.SetActive(false);
         // Both switches fall within one frame, and still each runs its hook.
         obj.SetActive(true);
         f.test().Step();
     },
     {"panel:OnDisable", "panel:OnEnable"}},
};

TEST_P(Activation, Matches) {
    GetParam().act(*this);
    // Other recorded hooks are filtered out, so a row needs to list just these kinds.
    EXPECT_EQ(probe::Only({"OnDisable", "OnEnable", "Awake", "Start", "Ping"}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Activation, Activation, ::testing::ValuesIn(kActivationCases), CaseName{});

struct SceneCase {
    const char* name;
    std::function<void(SceneFixture&)> act;
    Strings expectedScenes; // loaded scenes in load order; the first named one is expected active
    std::string activeScene;
};

class SceneOperations : public SceneFixture, public ::testing::WithParamInterface<SceneCase> {};

const SceneCase kSceneCases[] = {
    {"SingleLoadAppliesInTheNextFrame",
     [](SceneFixture& f) {
         f.world().LoadScene("Start");
         // LoadScene merely queues the change; until the next frame the scene can't be found.
         EXPECT_EQ(f.world().GetSceneByName("Start"), nullptr);
         f.test().Step();
     },
     {"Start"},
     "Start"},
    {"SingleLoadReplacesEveryLoadedScene",
     [](SceneFixture& f) {
         f.world().LoadScene("Start");
         f.test().Step();
         // The additive load leaves two scenes, so the single load below has more than the active
         // one to replace.
         f.world().LoadSceneAsync("Bar", true);
         f.test().Step();
         f.world().LoadScene("Boot");
         f.test().Step();
     },
     {"Boot"},
     "Boot"},
    {"AdditiveLoadThenUnloadInTheCallbackLeavesOneSceneBeforeItsStartHooks",
     [](SceneFixture& f) {
         f.world().LoadScene("Start");
         f.test().Step(2);
         probe::Events().clear();
         auto op = f.world().LoadSceneAsync("Bar", true);
         op->OnCompleted([&f](engine::AsyncOperation&) {
             probe::Events().push_back("loaded");
             // The callback runs after the new scene's Awake and before its Start. An unload asked
             // for here is carried out in the same step, so the old scene is destroyed before
             // bar:Start.
             f.world().UnloadSceneAsync("Start");
         });
         f.test().Step();
         EXPECT_TRUE(op->IsDone());
         EXPECT_EQ(probe::Only({"Awake", "OnDestroy", "Start", "loaded"}),
                   (Strings{"bar:Awake", "loaded", "start:OnDestroy", "bar:Start"}));
     },
     {"Bar"},
     "Bar"},
    {"AdditiveLoadKeepsTheActiveSceneAndUnloadingItPromotesTheNext",
     [](SceneFixture& f) {
         f.world().LoadScene("Start");
         f.test().Step();
         f.world().LoadSceneAsync("Bar", true);
         f.test().Step();
         EXPECT_EQ(f.world().activeScene()->name(), "Start");
         // With the active scene gone, the remaining Bar has to take over as active.
         f.world().UnloadSceneAsync("Start");
         f.test().Step();
     },
     {"Bar"},
     "Bar"},
    {"RaisedLatencyDelaysCompletion",
     [](SceneFixture& f) {
         // With a latency of 3 the load is still open after two frames and done after the third.
         f.world().SetAsyncSceneLatency(3);
         auto op = f.world().LoadSceneAsync("Start", false);
         f.test().Step(2);
         EXPECT_FALSE(op->IsDone());
         f.test().Step();
         EXPECT_TRUE(op->IsDone());
         EXPECT_TRUE(op->succeeded());
     },
     {"Start"},
     "Start"},
    {"UnknownSceneFailsWithOneErrorAndChangesNothing",
     [](SceneFixture& f) {
         auto op = f.world().LoadSceneAsync("Nowhere", false);
         f.test().Step();
         // A failed load still completes, so code waiting on it isn't left hanging; the initial
         // scene stays.
         EXPECT_TRUE(op->IsDone());
         EXPECT_FALSE(op->succeeded());
         EXPECT_EQ(f.test().ErrorCount(), 1u);
     },
     {"Untitled"},
     "Untitled"},
    {"ReloadByBuildIndex",
     [](SceneFixture& f) {
         // Index 1 is Start in the build list.
         f.world().LoadSceneAsync(1, false);
         f.test().Step();
     },
     {"Start"},
     "Start"},
};

TEST_P(SceneOperations, LeaveTheExpectedScenes) {
    GetParam().act(*this);
    Strings names;
    for (auto* scene : world().loadedScenes()) {
        names.push_back(scene->name());
    }
    EXPECT_EQ(names, GetParam().expectedScenes);
    EXPECT_EQ(world().activeScene()->name(), GetParam().activeScene);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneOperations, ::testing::ValuesIn(kSceneCases), CaseName{});

class PersistentTest : public SceneFixture {};

TEST_F(PersistentTest, APersistentObjectSurvivesSingleLoadsAndIsFoundLast) {
    world().LoadScene("Start");
    test().Step();
    auto& common = probe::MakeProbe("Common(Clone)", "common");
    world().DontDestroyOnLoad(common);
    // The handle would turn false if the object were destroyed, which lets the test check survival
    // without touching a dead object.
    Ref<GameObject> handle(&common);
    world().LoadScene("Boot");
    test().Step();
    world().LoadScene("Start");
    test().Step();
    ASSERT_TRUE(handle);
    EXPECT_EQ(GameObject::Find("Common(Clone)"), handle.Get());
    // The first replaced scene gives start, the Boot scene gives check and deep; common is absent
    // because it was never destroyed.
    EXPECT_EQ(probe::Only({"OnDestroy"}), (Strings{"start:OnDestroy", "check:OnDestroy", "deep:OnDestroy"}));
    EXPECT_EQ(&handle->scene(), &world().persistentScene());
}

TEST_F(PersistentTest, QuitNoticesReachHiddenObjectsBeforeTheDestructionHooks) {
    auto& hidden = probe::MakeProbe("Login", "login");
    // Hidden before its first frame, the object must still get the focus, pause and quit notices.
    hidden.SetActive(false);
    probe::MakeProbe("Shown", "shown");
    test().Step();
    events().clear();
    world().SendFocus(false);
    world().SendPause(true);
    world().Shutdown();
    // Each notice reaches both objects before the next kind is sent, so neither is destroyed
    // before both have heard Quit.
    EXPECT_EQ(probe::Only({"Focus(false)", "Pause(true)", "Quit", "OnDestroy"}),
              (Strings{"login:Focus(false)", "shown:Focus(false)", "login:Pause(true)", "shown:Pause(true)",
                       "login:Quit", "shown:Quit", "login:OnDestroy", "shown:OnDestroy"}));
}

} // namespace
