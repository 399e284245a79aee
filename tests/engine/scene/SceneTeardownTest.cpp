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

    void LoadAndStep(const std::string& scene, bool additive) {
        if (additive) {
            world().LoadSceneAsync(scene, true);
        } else {
            world().LoadScene(scene);
        }
        test().Step();
    }
    void UnloadAndStep(const std::string& scene) {
        world().UnloadSceneAsync(scene);
        test().Step();
    }
};

struct TeardownCase {
    const char* name;
    std::function<void(SceneTeardown&)> act; // loads, clears the events, changes scenes, checks
    Strings expected;                        // the Awake and OnDestroy hooks of the change
};

class TeardownCases : public SceneTeardown, public ::testing::WithParamInterface<TeardownCase> {};

const TeardownCase kTeardownCases[] = {
    {"SingleLoadDestroysChildrenMovedToTheRootByDestructionHooks",
     [](SceneTeardown& f) {
         f.LoadAndStep("Rerooting", false);
         probe::Events().clear();
         f.LoadAndStep("Start", false);
         EXPECT_EQ(GameObject::Find("Moved"), nullptr);
         EXPECT_EQ(GameObject::Find("MovedAgain"), nullptr);
     },
     {"holder:OnDestroy", "moved:OnDestroy", "again:OnDestroy", "start:Awake"}},
    {"UnloadOfAnAdditiveSceneDestroysChildrenMovedToTheRoot",
     [](SceneTeardown& f) {
         f.LoadAndStep("Start", false);
         f.LoadAndStep("Rerooting", true);
         probe::Events().clear();
         f.UnloadAndStep("Rerooting");
         EXPECT_EQ(f.world().loadedScenes().size(), 1u);
     },
     {"holder:OnDestroy", "moved:OnDestroy", "again:OnDestroy"}},
    {"UnloadOfTheActiveSceneDestroysChildrenMovedToTheRoot",
     [](SceneTeardown& f) {
         f.LoadAndStep("Rerooting", false);
         f.LoadAndStep("Start", true);
         probe::Events().clear();
         f.UnloadAndStep("Rerooting");
         EXPECT_EQ(f.world().activeScene()->name(), "Start");
     },
     {"holder:OnDestroy", "moved:OnDestroy", "again:OnDestroy"}},
    {"AnObjectMadeByAHookOfASingleLoadGoesToTheNewSceneAndDiesWithIt",
     [](SceneTeardown& f) {
         f.LoadAndStep("Haunted", false);
         probe::Events().clear();
         f.LoadAndStep("Start", false);
         EXPECT_EQ(f.SceneOf("Ghost"), "Start");
         f.LoadAndStep("Boot", false);
         EXPECT_EQ(GameObject::Find("Ghost"), nullptr);
     },
     // It was made before the scene file's objects, so it is the first root.
     {"caller:OnDestroy", "ghost:Awake", "start:Awake", "ghost:OnDestroy", "start:OnDestroy", "check:Awake",
      "deep:Awake"}},
    {"AnObjectMadeByAHookOfAnActiveSceneUnloadGoesToTheSceneThatBecomesActive",
     [](SceneTeardown& f) {
         f.LoadAndStep("Haunted", false);
         f.LoadAndStep("Start", true);
         probe::Events().clear();
         f.UnloadAndStep("Haunted");
         EXPECT_EQ(f.SceneOf("Ghost"), "Start");
     },
     {"caller:OnDestroy", "ghost:Awake"}},
    {"AnObjectMadeByAHookOfAnAdditiveUnloadGoesToTheActiveScene",
     [](SceneTeardown& f) {
         f.LoadAndStep("Start", false);
         f.LoadAndStep("Haunted", true);
         probe::Events().clear();
         f.UnloadAndStep("Haunted");
         EXPECT_EQ(f.SceneOf("Ghost"), "Start");
     },
     {"caller:OnDestroy", "ghost:Awake"}},
    {"ASingletonMarkedToSurviveThatAHookMakesOutlivesTheNextChangeToo",
     [](SceneTeardown& f) {
         f.LoadAndStep("Start", false);
         auto& caller = probe::MakeProbe("Caller", "caller");
         auto& maker = caller.AddComponent<GhostMaker>();
         maker.singleton = "Keepsake";
         maker.persistent = true;
         probe::Events().clear();
         f.LoadAndStep("Boot", false);
         f.LoadAndStep("Bar", false);
         EXPECT_EQ(f.SceneOf("Keepsake"), "DontDestroyOnLoad");
     },
     {"start:OnDestroy", "caller:OnDestroy", "keepsake:Awake", "check:Awake", "deep:Awake", "check:OnDestroy",
      "deep:OnDestroy", "bar:Awake"}},
};

TEST_P(TeardownCases, DestroyEverythingTheSceneHeld) {
    GetParam().act(*this);
    EXPECT_EQ(probe::Only({"Awake", "OnDestroy"}), GetParam().expected);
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
    LoadAndStep("Turmoil", false);
    auto doomed = TurmoilObjects();
    probe::Events().clear();
    LoadAndStep("Start", false);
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

    LoadAndStep("Turmoil", true);
    doomed = TurmoilObjects();
    probe::Events().clear();
    UnloadAndStep("Turmoil");
    for (const auto& ref : doomed) {
        EXPECT_FALSE(ref);
    }
    EXPECT_EQ(probe::Only({"Awake", "OnDestroy"}), turmoilHooks);
    EXPECT_EQ(SceneOf("Ghost"), "Start");
    EXPECT_EQ(SceneOf("Keepsake"), "DontDestroyOnLoad");
    ExpectNothingLeftBehind();
}

} // namespace
