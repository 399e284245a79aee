/*
 * Checks in which frame a scene change takes effect when it is asked for during another scene
 * change, by a hook or a completion callback. A row gives the requests planned for the hooks of
 * Asker, a starting state, the change that sets them off and the number of frames to run. The test
 * marks each frame's end in the event list, so the expected order also shows the frame of every
 * hook.
 */
#include "SceneFixture.h"

#include <functional>
#include <map>

using Strings = std::vector<std::string>;

namespace {

using Request = std::function<void(engine::World&)>;

// Makes the scene requests a case plans for its hooks.
class Asker : public engine::MonoBehaviour {
public:
    // Static because scene loading creates the Asker objects, which leaves the test no chance to
    // hand them a plan.
    static std::map<std::string, Request>& Plan() {
        static std::map<std::string, Request> plan;
        return plan;
    }
    void Awake() override { Ask("Awake"); }
    void OnEnable() override { Ask("OnEnable"); }
    void OnDestroy() override { Ask("OnDestroy"); }

private:
    void Ask(const std::string& hook) {
        // A hook without an entry in the plan asks for nothing.
        if (auto it = Plan().find(hook); it != Plan().end()) {
            it->second(world());
        }
    }
};

struct RequestCase {
    const char* name;
    std::map<std::string, Request> plan;
    std::function<void(SceneFixture&)> setUp; // loads what the case starts from
    Request request;                          // the scene change whose phase the plan's hooks run in
    int frames;
    Strings expected; // Awake, Start and OnDestroy of the scene objects, and the frame ends
};

class SceneRequests : public SceneFixture, public ::testing::WithParamInterface<RequestCase> {};

// Each load gets one step, which is enough only at the default latency. A case that needs a longer
// latency sets it after this call.
void LoadStartThenAdditively(SceneFixture& f, std::initializer_list<const char*> scenes) {
    f.world().LoadScene("Start");
    f.test().Step();
    for (const char* scene : scenes) {
        f.world().LoadSceneAsync(scene, true);
        f.test().Step();
    }
}

// The test calls setUp unconditionally, and calling an empty std::function would throw, so rows
// without a setup use this.
void Nothing(SceneFixture&) {}

const RequestCase kRequestCases[] = {
    {"ASingleLoadAskedByAwakeOfTheNewSceneAppliesInTheNextFrame",
     {{"Awake", [](engine::World& w) { w.LoadScene("Bar"); }}},
     Nothing,
     [](engine::World& w) { w.LoadScene("Asking"); },
     2,
     // The new scene runs its first frame before the scene it asked for replaces it.
     {"asker:Awake", "asker:Start", "end of frame", "asker:OnDestroy", "bar:Awake", "bar:Start", "end of frame"}},
    {"AnAsynchronousLoadAskedByOnEnableOfTheNewSceneWaitsItsLatency",
     {{"OnEnable", [](engine::World& w) { w.LoadSceneAsync("Bar", true); }}},
     [](SceneFixture& f) { f.world().SetAsyncSceneLatency(2); },
     [](engine::World& w) { w.LoadScene("Asking"); },
     3,
     {"asker:Awake", "asker:Start", "end of frame", "end of frame", "bar:Awake", "bar:Start", "end of frame"}},
    {"ASingleLoadAskedByOnDestroyOfTheOldSceneAppliesInTheNextFrame",
     {{"OnDestroy", [](engine::World& w) { w.LoadScene("Bar"); }}},
     [](SceneFixture& f) {
         f.world().LoadScene("Asking");
         f.test().Step();
     },
     [](engine::World& w) { w.LoadScene("Start"); },
     2,
     {"asker:OnDestroy", "start:Awake", "start:Start", "end of frame", "start:OnDestroy", "bar:Awake", "bar:Start",
      "end of frame"}},
    {"AnAsynchronousUnloadAskedByOnDestroyOfAnUnloadedSceneWaitsItsLatency",
     {{"OnDestroy", [](engine::World& w) { w.UnloadSceneAsync("Bar"); }}},
     [](SceneFixture& f) {
         LoadStartThenAdditively(f, {"Asking", "Bar"});
         // The unload requested before frame 1 then applies in frame 2, and the one asked for by
         // its OnDestroy hook in frame 4.
         f.world().SetAsyncSceneLatency(2);
     },
     [](engine::World& w) { w.UnloadSceneAsync("Asking"); },
     4,
     {"end of frame", "asker:OnDestroy", "end of frame", "end of frame", "bar:OnDestroy", "end of frame"}},
    {"ASingleLoadAskedByACompletionCallbackAppliesInTheSamePhase",
     {},
     Nothing,
     [](engine::World& w) {
         // The callback holds the world by reference, which is valid because the world lives until
         // TearDown.
         w.LoadSceneAsync("Start", true)->OnCompleted([&w](engine::AsyncOperation&) { w.LoadScene("Bar"); });
     },
     1,
     // Completion callbacks chain scene changes in one phase: the first scene never starts.
     {"start:Awake", "start:OnDestroy", "bar:Awake", "bar:Start", "end of frame"}},
    {"AnAsynchronousLoadAskedByACompletionCallbackAppliesInTheSamePhase",
     {},
     [](SceneFixture& f) { f.world().SetAsyncSceneLatency(2); },
     [](engine::World& w) {
         // The first load applies in frame 2 after its latency. The load its callback asks for
         // joins that same phase instead of waiting two more frames, so both scenes wake before
         // either one starts.
         w.LoadSceneAsync("Start", false)->OnCompleted(
             [&w](engine::AsyncOperation&) { w.LoadSceneAsync("Bar", true); });
     },
     2,
     {"end of frame", "start:Awake", "bar:Awake", "start:Start", "bar:Start", "end of frame"}},
};

TEST_P(SceneRequests, ApplyInTheFrameTheyBelongTo) {
    engine::ComponentRegistry::Global().Register<Asker>("Asker");
    // Must be in place before setUp, which may already load the scene with the Asker.
    Asker::Plan() = GetParam().plan;
    GetParam().setUp(*this);
    // Drops the events of the setup, so the expected list begins with the request.
    events().clear();
    GetParam().request(world());
    for (int i = 0; i < GetParam().frames; ++i) {
        test().Step();
        // Has no colon, so Only finds it by comparing the whole text.
        events().push_back("end of frame");
    }
    // The plan is static and would outlast this test, so it is emptied before a later hook can run
    // its requests.
    Asker::Plan().clear();
    EXPECT_EQ(probe::Only({"Awake", "Start", "OnDestroy", "end of frame"}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneRequests, ::testing::ValuesIn(kRequestCases), CaseName{});

} // namespace
