/*
 * Checks that the engine knows which frame hooks a behaviour type overrides, as a set of bit
 * flags, and that a frame runs just those. Small behaviours append their object's name and the
 * hook to one shared log, which a test reads after stepping a frame. The flags are read both from
 * the type and from live components.
 */
#include "SceneFixture.h"

#include <string>
#include <vector>

using engine::Behaviour;
using engine::GameObject;

namespace {

// The list is static and outlives a single test, so SetUp empties it before each one.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Quiet : public engine::MonoBehaviour {};

class Ticker : public engine::MonoBehaviour {
public:
    void Update() override { Calls().push_back(gameObject().name() + " Update"); }
};

// Takes its Update from its base and adds its own LateUpdate.
class LateTicker : public Ticker {
public:
    void LateUpdate() override { Calls().push_back(gameObject().name() + " LateUpdate"); }
};

class Labeller : public engine::MonoBehaviour {
public:
    void OnGUI() override { Calls().push_back(gameObject().name() + " OnGUI"); }

private:
    // A hidden hook cannot be named from outside: it counts as overridden.
    void Update() override { Calls().push_back(gameObject().name() + " Update"); }
};

struct HooksCase {
    std::string name;
    std::uint8_t hooks;
    std::uint8_t expected;
};

class FrameHooks : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Calls().clear();
    }
};

TEST_F(FrameHooks, EachTypeKnowsTheHooksItOverrides) {
    const std::vector<HooksCase> cases = {
        {"none", Behaviour::FrameHooksOf<Quiet>(), 0},
        {"update", Behaviour::FrameHooksOf<Ticker>(), Behaviour::UpdateHook},
        {"inherited update and late update", Behaviour::FrameHooksOf<LateTicker>(),
         Behaviour::UpdateHook | Behaviour::LateUpdateHook},
        {"labels and a hidden update", Behaviour::FrameHooksOf<Labeller>(),
         Behaviour::UpdateHook | Behaviour::LabelHook},
    };
    for (const HooksCase& row : cases) {
        EXPECT_EQ(row.hooks, row.expected) << row.name;
    }
}

// Whichever way a behaviour is made, every hook it overrides runs each frame, and only those.
TEST_F(FrameHooks, FramesRunTheOverriddenHooksOfBehavioursAddedByTypeAndByName) {
    // The name has to be registered before AddComponent can create the type from a string.
    engine::ComponentRegistry::Global().Register<LateTicker>("FrameHooksLateTicker");
    auto& typed = GameObject::Create("typed");
    EXPECT_EQ(typed.AddComponent<Quiet>().frameHooks(), 0);
    typed.AddComponent<Ticker>();
    auto& named = GameObject::Create("named");
    engine::Component* byName = named.AddComponent("FrameHooksLateTicker");
    ASSERT_NE(byName, nullptr);
    // The caller holds a plain Component pointer here, yet the flags must be those of LateTicker,
    // including the Update it inherits from Ticker.
    EXPECT_EQ(byName->AsBehaviour()->frameHooks(), Behaviour::UpdateHook | Behaviour::LateUpdateHook);
    auto& labelled = GameObject::Create("labelled");
    labelled.AddComponent<Labeller>();

    test().Step();
    // The order goes by phase first and by object second: every Update runs before the LateUpdate,
    // and the OnGUI comes last, even though "labelled" was made after "named".
    EXPECT_EQ(Calls(), (std::vector<std::string>{"typed Update", "named Update", "labelled Update",
                                                 "named LateUpdate", "labelled OnGUI"}));
    Calls().clear();
    // Hiding the object takes out both of its hooks while the other objects keep their order.
    named.SetActive(false);
    test().Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"typed Update", "labelled Update", "labelled OnGUI"}));
}

} // namespace
