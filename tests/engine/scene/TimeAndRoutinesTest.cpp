/*
 * Checks in which frame and in which order a component's delayed calls and coroutines run. Each
 * table row holds a function that drives the world and the exact event list it must leave. Runner
 * writes its steps into that shared list, often with the frame number, and the common test body
 * compares the whole list, so a missing, extra or late event fails. One frame passes before a
 * row's function runs, so the first frame it can drive is f2. Two separate tests cover a throwing
 * routine and the cap on frame time.
 */
#include "SceneFixture.h"

using engine::GameObject;
using Strings = std::vector<std::string>;

namespace {

// Writes what its routines and delayed calls do into the shared event list.
class Runner : public engine::MonoBehaviour {
public:
    bool invokeInUpdate = false;
    // WaitsForCondition waits on this field. The case sets it after the wait has begun, so the
    // wait must see the later change and not a copy taken at the start.
    bool ready = false;
    engine::RoutineHandle inner;

    void Say(const std::string& what) { probe::Events().push_back(what); }
    void Update() override {
        if (invokeInUpdate) {
            invokeInUpdate = false;
            Say("update f" + std::to_string(world().clock().frameCount()));
            Invoke("Tick", 0.0f);
        }
    }
    void Tick() { Say("tick f" + std::to_string(world().clock().frameCount())); }
    void Repeat() {
        Say("repeat f" + std::to_string(world().clock().frameCount()));
        CancelInvoke("Repeat");
    }

    // Runs up to its first co_await inside StartCoroutine. A wait of zero seconds still suspends,
    // so the caller goes on before step 2.
    engine::Routine FirstStepIsSynchronous() {
        Say("step 1");
        co_await engine::WaitForSeconds{0.0f};
        Say("step 2 f" + std::to_string(world().clock().frameCount()));
        co_await engine::NextFrame{};
        Say("step 3 f" + std::to_string(world().clock().frameCount()));
    }
    engine::Routine Forever() {
        for (;;) {
            co_await engine::NextFrame{};
            Say("forever");
        }
    }
    engine::Routine Inner() {
        Say("inner begins");
        co_await engine::WaitForSeconds{0.5f};
        Say("inner ends");
    }
    engine::Routine Outer() {
        Say("outer begins");
        co_await Inner();
        Say("outer resumes f" + std::to_string(world().clock().frameCount()));
    }
    engine::Routine WaitsForCondition() {
        co_await engine::WaitUntil(ready);
        Say("condition f" + std::to_string(world().clock().frameCount()));
    }
    engine::Routine EndOfFrame() {
        co_await engine::WaitForEndOfFrame{};
        Say("end of frame f" + std::to_string(world().clock().frameCount()));
    }
    // Suspends first, so the exception rises when the routine is resumed and not in the caller of
    // StartCoroutine.
    engine::Routine Throws() {
        co_await engine::NextFrame{};
        throw std::runtime_error("boom");
    }
    engine::Routine WaitsForALoad() {
        auto load = world().LoadSceneAsync("Start", true);
        co_await engine::WaitFor{load};
        Say(std::string("loaded ") + (load->succeeded() ? "ok" : "failed") + " f" +
            std::to_string(world().clock().frameCount()));
    }
    void OnGUI() override { DrawLabel("frame " + std::to_string(world().clock().frameCount())); }
    engine::Routine SecondsThenSay() {
        co_await engine::WaitForSeconds{1.0f};
        Say("one second");
    }
};

void RegisterRunner() {
    engine::ComponentRegistry::Global().Register<Runner>("Runner", [](engine::ComponentType<Runner>& t) {
        // The cases pass these three names as text to Invoke, InvokeRepeating and StartCoroutine;
        // the other routines are called directly and need no entry.
        t.Method("Tick", &Runner::Tick).Method("Repeat", &Runner::Repeat).Method("Forever", &Runner::Forever);
    });
}

// act gets a Runner that has already lived through one frame; expected is the full event list, in
// order.
struct TimingCase {
    const char* name;
    std::function<void(SceneFixture&, Runner&)> act;
    Strings expected;
};

class Timing : public SceneFixture, public ::testing::WithParamInterface<TimingCase> {};

const TimingCase kTimingCases[] = {
    {"InvokeZeroScheduledInUpdateFiresInTheSameFrame",
     [](SceneFixture& f, Runner& r) {
         // Delayed calls run after Update within a frame, so a call that Update makes due at once
         // still fires in f2.
         r.invokeInUpdate = true;
         f.test().Step(3);
     },
     {"update f2", "tick f2"}},
    {"InvokeZeroScheduledAfterTheRoutinePhaseFiresNextFrame",
     [](SceneFixture& f, Runner& r) {
         r.Invoke("Tick", 0.0f); // outside any frame: due at once, fires in the next frame
         f.test().Step(2);
     },
     {"tick f2"}},
    {"CancelInvokeByNameCancelsEveryPendingCallOfThatName",
     [](SceneFixture& f, Runner& r) {
         r.Invoke("Tick", 0.1f);
         r.Invoke("Tick", 0.2f);
         r.InvokeRepeating("Tick", 0.3f, 0.1f);
         r.CancelInvoke("Tick");
         f.test().StepSeconds(1.0);
     },
     {}},
    {"ARepeatThatCancelsItselfNeverFiresAgain",
     [](SceneFixture& f, Runner& r) {
         r.InvokeRepeating("Repeat", 0.0f, 1.0f / 60.0f);
         f.test().Step(5);
     },
     {"repeat f2"}},
    {"ARepeatFiresAtMostOncePerFrameAndCatchesUp",
     [](SceneFixture& f, Runner& r) {
         r.InvokeRepeating("Tick", 0.1f, 0.1f);
         // The call is due at 0.1, 0.2 and 0.3 s, all passed within this one frame. It fires once
         // in f2, and the two overdue turns follow in f3 and f4. The 0.3 s stay below the frame
         // cap of a third of a second, so none of the time is lost.
         f.test().realTime().Advance(0.3); // a long frame: 0.3 s at once
         f.world().Frame();
         f.test().Step(2);
     },
     {"tick f2", "tick f3", "tick f4"}},
    {"FirstRoutineStepIsSynchronousAndAZeroSecondWaitResumesNextFrame",
     [](SceneFixture& f, Runner& r) {
         r.StartCoroutine(r.FirstStepIsSynchronous());
         probe::Events().push_back("returned");
         f.test().Step(3);
     },
     {"step 1", "returned", "step 2 f2", "step 3 f3"}},
    {"StopByHandleEndsTheRoutineAndStoppingTwiceIsHarmless",
     [](SceneFixture& f, Runner& r) {
         auto handle = r.StartCoroutine(r.Forever());
         f.test().Step(2);
         r.StopCoroutine(handle);
         r.StopCoroutine(handle);
         f.test().Step(2);
     },
     {"forever", "forever"}},
    {"ARoutineStartedByNameRuns",
     [](SceneFixture& f, Runner& r) {
         r.StartCoroutine(std::string("Forever"));
         f.test().Step(2);
     },
     {"forever", "forever"}},
    {"ANestedRoutineResumesTheOuterOneWhenItEnds",
     [](SceneFixture& f, Runner& r) {
         r.StartCoroutine(r.Outer());
         // The inner wait of 0.5 s takes 30 frames of 1/60 s. Counted from frame 1 it ends in f31,
         // and the outer routine resumes in that same frame.
         f.test().StepSeconds(1.0);
     },
     {"outer begins", "inner begins", "inner ends", "outer resumes f31"}},
    {"WaitUntilIsTestedEveryFrame",
     [](SceneFixture& f, Runner& r) {
         r.StartCoroutine(r.WaitsForCondition());
         // Frames 2 to 4 find ready false; f5 is the first to see it true.
         f.test().Step(3);
         r.ready = true;
         f.test().Step();
     },
     {"condition f5"}},
    {"EndOfFrameResumesInTheSameFrame",
     [](SceneFixture& f, Runner& r) {
         f.test().Step();
         r.StartCoroutine(r.EndOfFrame());
         f.test().Step();
     },
     {"end of frame f3"}},
    {"AWaitOnAnAsynchronousLoadResumesInTheFrameItCompletes",
     [](SceneFixture& f, Runner& r) {
         f.world().SetAsyncSceneLatency(2);
         r.StartCoroutine(r.WaitsForALoad());
         f.test().Step(3);
         // One label after three frames means that labels are kept for the last frame alone. A
         // failed ASSERT leaves only this lambda, so the event list is still compared.
         ASSERT_EQ(f.world().labels().size(), 1u);
         EXPECT_EQ(f.world().labels().front().text, "frame 4");
     },
     // The loaded scene's probe shows the frame phases around the resumption.
     {"start:Awake", "start:OnEnable", "start:Start", "start:Update", "loaded ok f3", "start:LateUpdate",
      "start:Update", "start:LateUpdate"}},
    {"TimeScaleZeroFreezesSecondWaitsAndDelayedCalls",
     [](SceneFixture& f, Runner& r) {
         f.world().clock().SetTimeScale(0.0f);
         const double frozenAt = f.world().clock().time();
         r.StartCoroutine(r.SecondsThenSay());
         r.Invoke("Tick", 0.5f);
         // Two seconds of real time make 120 frames, up to f121, while scaled time stands still.
         // Only then do the delays run down: 0.5 s is 30 frames, hence tick f151.
         f.test().StepSeconds(2.0);
         EXPECT_GT(f.world().clock().realtimeSinceStartup(), 1.9);
         EXPECT_EQ(f.world().clock().time(), frozenAt);
         probe::Events().push_back("unfrozen");
         f.world().clock().SetTimeScale(1.0f);
         f.test().StepSeconds(1.1);
     },
     {"unfrozen", "tick f151", "one second"}},
};

TEST_P(Timing, Matches) {
    RegisterRunner();
    auto& runner = GameObject::Create("Runner").AddComponent<Runner>();
    test().Step();
    GetParam().act(*this, runner);
    EXPECT_EQ(probe::Events(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(DelayedCallsAndRoutines, Timing, ::testing::ValuesIn(kTimingCases),
                         CaseName{});

TEST_F(SceneFixture, AnExceptionInARoutineStepIsLoggedAndEndsOnlyThatRoutine) {
    RegisterRunner();
    auto& runner = GameObject::Create("Runner").AddComponent<Runner>();
    auto failing = runner.StartCoroutine(runner.Throws());
    auto healthy = runner.StartCoroutine(runner.Forever());
    test().Step(3);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(healthy.IsRunning());
    EXPECT_EQ(test().ErrorCount(), 1u);
}

TEST_F(SceneFixture, FrameDeltaIsCappedAtAThirdOfASecond) {
    test().Step();
    test().realTime().Advance(5.0);
    // Game time takes only a third of a second from the 5 s gap, while the real time clock keeps
    // all of it plus the 1/60 s of the first step.
    world().Frame();
    EXPECT_FLOAT_EQ(world().clock().deltaTime(), 1.0f / 3.0f);
    EXPECT_NEAR(world().clock().realtimeSinceStartup(), 5.0 + 1.0 / 60.0, 1e-9);
}

} // namespace
