#include "SceneFixture.h"

#include <functional>
#include <map>

using engine::GameObject;
using engine::Ref;
using Strings = std::vector<std::string>;

namespace {

// Moves its children named "Moved..." out to the root when it is destroyed.
class ReRooter : public engine::MonoBehaviour {
public:
    void OnDestroy() override {
        auto children = transform().children();
        for (engine::Transform* child : children) {
            if (child->gameObject().name().starts_with("Moved")) {
                child->SetParent(nullptr);
            }
        }
    }
};

// The usual lazy singleton: made on first use, optionally marked to survive scene changes.
std::map<std::string, Ref<GameObject>>& Singletons() {
    static std::map<std::string, Ref<GameObject>> singletons;
    return singletons;
}

GameObject& SingletonNamed(const std::string& name, bool persistent) {
    auto& slot = Singletons()[name];
    if (!slot) {
        std::string label = name;
        label[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(label[0])));
        auto& made = probe::MakeProbe(name, label);
        if (persistent) {
            made.world().DontDestroyOnLoad(made);
        }
        slot = &made;
    }
    return *slot;
}

// Asks for a singleton from its destruction hook, as a shutdown-time save or a late sound would.
class GhostMaker : public engine::MonoBehaviour {
public:
    std::string singleton = "Ghost";
    bool persistent = false;
    void OnDestroy() override { SingletonNamed(singleton, persistent); }
};

class SceneTeardown : public SceneFixture {
public:
    void SetUp() override {
        SceneFixture::SetUp();
        Singletons().clear();
        engine::ComponentRegistry::Global().Register<ReRooter>("ReRooter");
        engine::ComponentRegistry::Global().Register<GhostMaker>("GhostMaker", [](engine::ComponentType<GhostMaker>& t) {
            t.Field("singleton", &GhostMaker::singleton).Field("persistent", &GhostMaker::persistent);
        });
    }

    // Every live object hangs from the root list of a loaded scene or of the persistent one.
    void ExpectNothingLeftBehind() {
        std::function<std::size_t(const GameObject&)> treeSize = [&](const GameObject& obj) {
            std::size_t size = 1;
            for (const engine::Transform* child : obj.transform().children()) {
                size += treeSize(child->gameObject());
            }
            return size;
        };
        std::size_t reachable = 0;
        for (engine::Scene* scene : world().scenesInFindOrder()) {
            for (GameObject* root : scene->roots()) {
                EXPECT_EQ(&root->scene(), scene) << root->name();
                reachable += treeSize(*root);
            }
        }
        EXPECT_EQ(reachable, world().objectCount()) << test().DumpTree();
    }

    std::string SceneOf(const std::string& name) {
        GameObject* obj = GameObject::Find(name);
        return obj != nullptr ? obj->scene().name() : "(none)";
    }

    // One scene change and its frame: "Name" loads the scene alone, "+Name" adds it, "-Name" unloads it.
    void Change(const std::string& step) {
        if (step.starts_with('+')) {
            world().LoadSceneAsync(step.substr(1), true);
        } else if (step.starts_with('-')) {
            world().UnloadSceneAsync(step.substr(1));
        } else {
            world().LoadScene(step);
        }
        test().Step();
    }
    void Change(const Strings& steps) {
        for (const auto& step : steps) {
            Change(step);
        }
    }
};

struct TeardownCase {
    const char* name;
    Strings before;   // the scene changes that set the case up
    Strings change;   // the scene changes whose hooks are recorded
    Strings expected; // the Awake and OnDestroy hooks of the change
    std::map<std::string, std::string> homes; // object name: the scene it is found in afterwards
};

class TeardownCases : public SceneTeardown, public ::testing::WithParamInterface<TeardownCase> {};

const TeardownCase kTeardownCases[] = {
    {"SingleLoadDestroysChildrenMovedToTheRootByDestructionHooks", {"Rerooting"}, {"Start"},
     {"holder:OnDestroy", "moved:OnDestroy", "again:OnDestroy", "start:Awake"},
     {{"Moved", "(none)"}, {"MovedAgain", "(none)"}}},
    {"UnloadOfAnAdditiveSceneDestroysChildrenMovedToTheRoot", {"Start", "+Rerooting"}, {"-Rerooting"},
     {"holder:OnDestroy", "moved:OnDestroy", "again:OnDestroy"},
     {{"StartRoot", "Start"}, {"Moved", "(none)"}, {"MovedAgain", "(none)"}}},
    {"UnloadOfTheActiveSceneDestroysChildrenMovedToTheRoot", {"Rerooting", "+Start"}, {"-Rerooting"},
     {"holder:OnDestroy", "moved:OnDestroy", "again:OnDestroy"},
     {{"StartRoot", "Start"}, {"Moved", "(none)"}, {"MovedAgain", "(none)"}}},
    {"AnObjectMadeByAHookOfASingleLoadGoesToTheNewScene", {"Haunted"}, {"Start"},
     {"caller:OnDestroy", "ghost:Awake", "start:Awake"},
     {{"Ghost", "Start"}}},
    // It was made before the scene file's objects, so it is the first root.
    {"AnObjectMadeByAHookDiesWithTheSceneItWentTo", {"Haunted", "Start"}, {"Boot"},
     {"ghost:OnDestroy", "start:OnDestroy", "check:Awake", "deep:Awake"},
     {{"Ghost", "(none)"}}},
    {"AnObjectMadeByAHookOfAnActiveSceneUnloadGoesToTheSceneThatBecomesActive", {"Haunted", "+Start"}, {"-Haunted"},
     {"caller:OnDestroy", "ghost:Awake"},
     {{"Ghost", "Start"}}},
    {"AnObjectMadeByAHookOfAnAdditiveUnloadGoesToTheActiveScene", {"Start", "+Haunted"}, {"-Haunted"},
     {"caller:OnDestroy", "ghost:Awake"},
     {{"Ghost", "Start"}}},
    {"ASingletonMarkedToSurviveThatAHookMakesOutlivesTheNextChangeToo", {"HauntedForever"}, {"Boot", "Bar"},
     {"caller:OnDestroy", "keepsake:Awake", "check:Awake", "deep:Awake", "check:OnDestroy", "deep:OnDestroy",
      "bar:Awake"},
     {{"Keepsake", "DontDestroyOnLoad"}}},
};

TEST_P(TeardownCases, DestroyEverythingTheSceneHeld) {
    Change(GetParam().before);
    probe::Events().clear();
    Change(GetParam().change);
    EXPECT_EQ(probe::Only({"Awake", "OnDestroy"}), GetParam().expected);
    for (const auto& [object, scene] : GetParam().homes) {
        EXPECT_EQ(SceneOf(object), scene) << object;
    }
    ExpectNothingLeftBehind();
}

INSTANTIATE_TEST_SUITE_P(SceneTeardown, TeardownCases, ::testing::ValuesIn(kTeardownCases), CaseName{});

// Handles to every object of the Turmoil scene.
std::vector<Ref<GameObject>> TurmoilObjects() {
    std::vector<Ref<GameObject>> refs;
    for (const char* path : {"Caller", "Holder", "Holder/Moved", "Holder/Moved/MovedAgain", "Holder/Moved/Inner"}) {
        refs.emplace_back(GameObject::Find(path));
        EXPECT_TRUE(refs.back()) << path;
    }
    return refs;
}

// Every object of the scene is destroyed once with its hooks, whatever the hooks move out or make; what
// they make lives in a scene that stays and is destroyed later like any other object.
TEST_F(SceneTeardown, SceneChangesWhoseHooksMoveChildrenOutAndMakeObjectsLeaveNothingBehind) {
    const Strings turmoilHooks{"caller:OnDestroy", "ghost:Awake",     "holder:OnDestroy", "moved:OnDestroy",
                               "inner:OnDestroy",  "again:OnDestroy", "keepsake:Awake"};
    Change("Turmoil");
    auto doomed = TurmoilObjects();
    probe::Events().clear();
    Change("Start");
    for (const auto& ref : doomed) {
        EXPECT_FALSE(ref);
    }
    Strings expected = turmoilHooks;
    expected.push_back("start:Awake");
    EXPECT_EQ(probe::Only({"Awake", "OnDestroy"}), expected);
    EXPECT_EQ(SceneOf("Ghost"), "Start");
    EXPECT_EQ(SceneOf("Keepsake"), "DontDestroyOnLoad");
    ExpectNothingLeftBehind();

    probe::Events().clear();
    world().Destroy(*Singletons()["Ghost"]);
    world().Destroy(*Singletons()["Keepsake"]);
    test().Step();
    EXPECT_EQ(probe::Only({"OnDestroy"}), (Strings{"ghost:OnDestroy", "keepsake:OnDestroy"}));
    ExpectNothingLeftBehind();

    Change("+Turmoil");
    doomed = TurmoilObjects();
    probe::Events().clear();
    Change("-Turmoil");
    for (const auto& ref : doomed) {
        EXPECT_FALSE(ref);
    }
    EXPECT_EQ(probe::Only({"Awake", "OnDestroy"}), turmoilHooks);
    EXPECT_EQ(SceneOf("Ghost"), "Start");
    EXPECT_EQ(SceneOf("Keepsake"), "DontDestroyOnLoad");
    ExpectNothingLeftBehind();
}

// A call for the next teardown runs once, at the next single load: after every destroy hook of the scenes
// it replaces and before the new scene's first object wakes. Additive loads and unloads leave it waiting.
TEST_F(SceneTeardown, ACallAfterTheNextTeardownRunsOnceBetweenTheOldScenesHooksAndTheNewScenesFirst) {
    Change("Rerooting");
    probe::Events().clear();
    int calls = 0;
    world().CallAfterNextTeardown([&calls] {
        ++calls;
        probe::Events().push_back("between:Call");
    });
    Change(Strings{"+Bar", "-Bar"});
    EXPECT_EQ(calls, 0);
    Change("Start");
    EXPECT_EQ(probe::Only({"Awake", "OnDestroy", "Call"}),
              (Strings{"bar:Awake", "bar:OnDestroy", "holder:OnDestroy", "moved:OnDestroy", "again:OnDestroy",
                       "between:Call", "start:Awake"}));
    Change("Bar");
    EXPECT_EQ(calls, 1);
    ExpectNothingLeftBehind();
}

} // namespace
