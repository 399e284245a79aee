/*
 * Checks that a routine awaiting another one resumes however the awaited one ends, and stays ended
 * if it was itself stopped first. Each table row picks the awaited routine, where the waiter's
 * host sits and an action that ends one of them. The test starts both routines in frame 1, runs
 * the action, steps on and compares the recorded lines, whose frame suffix shows when the waiter
 * resumed.
 */
#include "SceneFixture.h"

#include <functional>

using engine::GameObject;
using Strings = std::vector<std::string>;

namespace {

// Hosts the routines of a case and writes what they do, with the frame, into the shared event list.
class Host : public engine::MonoBehaviour {
public:
    void Say(const std::string& what) {
        probe::Events().push_back(what + " f" + std::to_string(world().clock().frameCount()));
    }
    // Started in frame 1, it passes its two waits in frames 2 and 3 and so records "awaited ends
    // f3".
    engine::Routine TwoFramesThenEnd() {
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        Say("awaited ends");
    }
    // Has no end of its own, so only the row's action can finish it. The wait inside the loop
    // hands control back every frame.
    engine::Routine Forever() {
        for (;;) {
            co_await engine::NextFrame{};
        }
    }
    // The exception ends this routine in frame 2 and is not passed on: the waiter still records
    // "resumes f2".
    engine::Routine ThrowsNextFrame() {
        co_await engine::NextFrame{};
        throw std::runtime_error("awaited fails");
    }
    engine::Routine HidesItsHostNextFrame() {
        co_await engine::NextFrame{};
        // The routine is running while its host is hidden, so it carries on to its next wait and
        // ends there. The line after that wait must not be recorded.
        gameObject().SetActive(false);
        co_await engine::NextFrame{};
        Say("never");
    }
    // The handle is taken by value, so the coroutine keeps its own copy while it is suspended.
    engine::Routine Await(engine::RoutineHandle awaited) {
        Say("waits");
        co_await awaited;
        Say("resumes");
    }
};

// The end action may destroy the objects behind these references, so the test reads only the two
// handles after it.
struct Hosts {
    GameObject& worker;  // hosts the awaited routine
    GameObject& watcher; // hosts the waiting one
    Host& awaitedHost;
    engine::RoutineHandle awaited;
    engine::RoutineHandle waiter;
};

struct WaitCase {
    const char* name;
    engine::Routine (Host::*awaited)();
    // Puts the waiter's host below the worker, so hiding or destroying the worker ends both
    // routines together.
    bool watcherUnderWorker;
    std::function<void(SceneFixture&, Hosts&)> end; // ends the awaited routine (or the waiter first)
    Strings expected;
};

// SceneFixture is already a gtest Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class RoutineWaits : public SceneFixture, public ::testing::WithParamInterface<WaitCase> {};

const WaitCase kWaitCases[] = {
    {"FinishedResumesTheWaiterInTheSameStep", &Host::TwoFramesThenEnd, false, [](SceneFixture&, Hosts&) {},
     {"waits f1", "awaited ends f3", "resumes f3"}},
    {"FailedResumesTheWaiterInTheSameStep", &Host::ThrowsNextFrame, false, [](SceneFixture&, Hosts&) {},
     {"waits f1", "resumes f2"}},
    {"StoppedByHandleResumesTheWaiterInTheNextRoutinePhase", &Host::Forever, false,
     [](SceneFixture& f, Hosts& h) {
         // Moves on to frame 2, so the stop falls after that frame's routines have run and the
         // waiter resumes in frame 3.
         f.test().Step();
         h.awaitedHost.StopCoroutine(h.awaited);
     },
     {"waits f1", "resumes f3"}},
    {"StoppedWithAllOfItsHostsRoutinesResumesTheWaiter", &Host::Forever, false,
     [](SceneFixture&, Hosts& h) { h.awaitedHost.StopAllCoroutines(); }, {"waits f1", "resumes f2"}},
    {"EndedByHidingItsHostResumesTheWaiter", &Host::Forever, false,
     [](SceneFixture&, Hosts& h) { h.worker.SetActive(false); }, {"waits f1", "resumes f2"}},
    {"EndedByItsOwnStepHidingItsHostResumesTheWaiter", &Host::HidesItsHostNextFrame, false,
     [](SceneFixture&, Hosts&) {}, {"waits f1", "resumes f3"}},
    {"EndedByDestroyingItsHostResumesTheWaiterInTheNextFrame", &Host::Forever, false,
     [](SceneFixture& f, Hosts& h) { f.world().Destroy(h.worker); }, {"waits f1", "resumes f3"}},
    {"EndedByDestroyingItsComponentResumesTheWaiterInTheNextFrame", &Host::Forever, false,
     [](SceneFixture& f, Hosts& h) { f.world().Destroy(h.awaitedHost); }, {"waits f1", "resumes f3"}},
    {"AWaiterStoppedBeforeTheAwaitedEndsStaysEnded", &Host::Forever, false,
     [](SceneFixture& f, Hosts& h) {
         f.world().Destroy(h.watcher);
         // Lets the destruction of the watcher take effect, so the waiter is gone before the
         // awaited routine is stopped.
         f.test().Step();
         h.awaitedHost.StopCoroutine(h.awaited);
     },
     {"waits f1"}},
    {"AWaiterHiddenWithTheAwaitedsHostStaysEnded", &Host::Forever, true,
     [](SceneFixture&, Hosts& h) { h.worker.SetActive(false); }, {"waits f1"}},
    {"AWaiterDestroyedWithTheAwaitedsHostStaysEnded", &Host::Forever, true,
     [](SceneFixture& f, Hosts& h) { f.world().Destroy(h.worker); }, {"waits f1"}},
};

TEST_P(RoutineWaits, ResumeTheWaiterHoweverTheAwaitedRoutineEnds) {
    const WaitCase& row = GetParam();
    auto& worker = GameObject::Create("Worker");
    auto& watcher = GameObject::Create("Watcher");
    if (row.watcherUnderWorker) {
        watcher.transform().SetParent(&worker.transform());
    }
    auto& awaitedHost = worker.AddComponent<Host>();
    auto& waitingHost = watcher.AddComponent<Host>();
    // Brings the world to frame 1, from which the frame numbers in the table count.
    test().Step();
    auto awaited = awaitedHost.StartCoroutine((awaitedHost.*row.awaited)());
    // The waiter starts last because it needs the awaited handle. It runs up to its wait at once,
    // which gives "waits f1".
    Hosts hosts{worker, watcher, awaitedHost, awaited, waitingHost.StartCoroutine(waitingHost.Await(awaited))};
    row.end(*this, hosts);
    // The latest line expected is from frame 3, so the further frames would show a waiter that
    // resumed late or twice.
    test().Step(4);
    EXPECT_FALSE(hosts.awaited.IsRunning());
    EXPECT_FALSE(hosts.waiter.IsRunning());
    EXPECT_EQ(world().scheduler().RoutineCount(), 0u);
    EXPECT_EQ(probe::Events(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Routines, RoutineWaits, ::testing::ValuesIn(kWaitCases), CaseName{});

} // namespace
