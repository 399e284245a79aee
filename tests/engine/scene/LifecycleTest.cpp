/*
 * Checks the order in which lifecycle hooks run when objects are instantiated, activated, enabled,
 * stepped and loaded with a scene. A case carries out its actions while the probes add
 * "label:hook" entries to a shared log, and one parameterized test filters that log and compares
 * it. Some cases push markers such as "frame1" into the same log to show on which side of a step a
 * hook falls. A marker is listed among the hooks so that it stays in the comparison.
 */
#include "SceneFixture.h"

#include <functional>

using engine::GameObject;
using probe::Probe;
using Strings = std::vector<std::string>;

namespace {

struct LifecycleCase {
    const char* name;
    std::function<void(SceneFixture&)> act;
    Strings hooks; // which hooks to compare
    Strings expected;
};

class LifecycleOrder : public SceneFixture, public ::testing::WithParamInterface<LifecycleCase> {
public:
    void Run(const std::function<void()>& act) { act(); }
};

const LifecycleCase kCases[] = {
    {"InstantiateRunsAwakeThenOnEnablePerComponentInPreOrderAndSkipsInactive",
     [](SceneFixture&) {
         // The pointer returned by Load lives until the end of the full expression, so the
         // template stays held while Instantiate uses it.
         auto* root = engine::Instantiate(engine::World::Current().resources().Load<engine::Template>("Prefabs/Panel").get());
         ASSERT_NE(root, nullptr);
         EXPECT_EQ(root->name(), "Panel(Clone)");
     },
     {"Awake", "OnEnable"},
     {"panel:Awake", "panel:OnEnable", "a:Awake", "a:OnEnable", "a2:Awake", "a2:OnEnable", "a1:Awake",
      "a1:OnEnable"}},
    {"NestedInstantiateInsideAwakeCompletesBeforeTheOuterHookGoesOn",
     [](SceneFixture&) {
         // The outer probe makes the inner object from within its own Awake. The inner one gets
         // both Awake and OnEnable there, while the outer OnEnable waits until the outer Awake has
         // returned.
         engine::Instantiate(engine::World::Current().resources().Load<engine::Template>("Prefabs/Outer").get());
     },
     {"Awake", "OnEnable", "Awake-end"},
     {"outer:Awake", "inner:Awake", "inner:OnEnable", "outer:Awake-end", "outer:OnEnable"}},
    {"InactiveTemplateDefersCreationUntilSetActive",
     [](SceneFixture& f) {
         auto* sleeper =
             engine::Instantiate(engine::World::Current().resources().Load<engine::Template>("Prefabs/Sleeper").get());
         ASSERT_NE(sleeper, nullptr);
         EXPECT_FALSE(sleeper->activeSelf());
         probe::Events().push_back("made");
         // The label is changed while the copy sleeps. Both later events carry the new label, so
         // neither hook ran at creation or during the Step.
         sleeper->GetComponent<Probe>()->label = "set-between";
         f.test().Step();
         sleeper->SetActive(true);
     },
     {"Awake", "OnEnable", "made"},
     {"made", "set-between:Awake", "set-between:OnEnable"}},
    {"StartRunsInTheNextFramesStartPhaseBeforeTheFirstUpdate",
     [](SceneFixture& f) {
         // Awake runs inside this call and so comes before "frame1"; Start waits for the first
         // Step and is not repeated in the second.
         probe::MakeProbe("P", "p");
         probe::Events().push_back("frame1");
         f.test().Step();
         probe::Events().push_back("frame2");
         f.test().Step();
     },
     {"Awake", "Start", "Update", "frame1", "frame2"},
     {"p:Awake", "frame1", "p:Start", "p:Update", "frame2", "p:Update"}},
    {"OnEnableAndOnDisableRunAtEveryActivationChangeOfAnAncestor",
     [](SceneFixture&) {
         auto& parent = probe::MakeProbe("Parent", "parent");
         probe::MakeProbe("Child", "child", &parent.transform());
         // The child's own setting is untouched, but it follows its parent, and the parent's hook
         // comes first when hiding as well as when showing.
         parent.SetActive(false);
         parent.SetActive(false); // same value: nothing
         parent.SetActive(true);
     },
     {"OnEnable", "OnDisable"},
     {"parent:OnEnable", "child:OnEnable", "parent:OnDisable", "child:OnDisable", "parent:OnEnable",
      "child:OnEnable"}},
    {"DisabledComponentGetsAwakeButNoOnEnableStartOrUpdateUntilEnabled",
     [](SceneFixture& f) {
         auto& obj = GameObject::Create("Obj");
         auto& p = obj.AddComponent<Probe>();
         p.label = "late";
         p.SetEnabled(false);
         // Start is put off, not lost: two frames pass without it, and it runs in the first frame
         // after enabling, just before Update.
         f.test().Step(2);
         probe::Events().push_back("enable");
         p.SetEnabled(true);
         f.test().Step();
     },
     {"Awake", "OnEnable", "OnDisable", "Start", "Update", "enable"},
     // AddComponent runs Awake and OnEnable inside the call, before the label is set.
     {"?:Awake", "?:OnEnable", "late:OnDisable", "enable", "late:OnEnable", "late:Start", "late:Update"}},
    {"SceneLoadWakesEveryObjectBeforeAnyStartAndGivesOneStartupFocus",
     [](SceneFixture& f) {
         f.world().LoadScene("Boot");
         // Two frames are stepped to show that the focus call comes once per probe and is not
         // repeated. It falls after every Awake and before the first Start.
         f.test().Step(2);
     },
     {"Awake", "Start", "Focus(true)"},
     {"check:Awake", "deep:Awake", "check:Focus(true)", "deep:Focus(true)", "check:Start", "deep:Start"}},
};

TEST_P(LifecycleOrder, Matches) {
    GetParam().act(*this);
    EXPECT_EQ(probe::Only(GetParam().hooks), GetParam().expected) << test().DumpTree();
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, LifecycleOrder, ::testing::ValuesIn(kCases),
                         CaseName{});

} // namespace
