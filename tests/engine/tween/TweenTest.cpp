/*
 * Feeds tweens hand-made frame times and checks what they write to fake float targets, when they
 * write it and which callbacks run. A tween reads its start once, at the update that ends its
 * delay, and the tests follow that read count, the list of written values and the completion
 * count. Tests with a table or list of cases make a fresh manager for each row, so nothing carries
 * over between rows; the others share the fixture's manager and counter. Apart from one step of
 * 1/60, the frame times are binary fractions, so summed times hit ends and turning points exactly.
 */
#include "FakeTarget.h"

#include "engine/core/Debug.h"
#include "engine/time/tween/RotationMode.h"
#include "engine/time/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Debug;
using engine::Ease;
using engine::LogLevel;
using engine::LoopType;
using engine::RotationMode;
using engine::TweenHandle;
using engine::TweenManager;
using tweentest::FakeTarget;

class TweenTest : public ::testing::Test {
protected:
    // The journal is static state shared by the whole process, so it is emptied here; otherwise
    // errors logged by an earlier test would upset the exact error counts below. Echoing is turned
    // off because some tests log errors on purpose, and TearDown turns it on again for whatever
    // runs next.
    void SetUp() override {
        Debug::ClearJournal();
        Debug::SetEchoToStderr(false);
    }
    void TearDown() override { Debug::SetEchoToStderr(true); }

    // Repeats the same dt, so Step(0.5f, 4) is four updates of half a second and not one of two
    // seconds. The difference matters wherever writes or callbacks are counted per update.
    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            manager.Update(dt);
        }
    }

    // Linear easing lets expected values be worked out in the head: value = start + (end - start)
    // * time / duration. The callback captures the fixture, which owns the manager, so the counter
    // is there whenever the manager runs it. The handle is returned so that a test can chain
    // further settings before the first update.
    TweenHandle Linear(FakeTarget& target, float end, float duration) {
        return manager.To(target.Property(), end, duration).SetEase(Ease::Linear).OnComplete([this] {
            ++completes;
        });
    }

    TweenManager manager;
    // Shared by all tweens made through Linear, so a test with two of them sees the sum of their
    // completions.
    int completes = 0;
};

TEST_F(TweenTest, StartValueIsCapturedWhenTheDelayEndsNotWhenMade) {
    FakeTarget target(0.0f);
    // The delay ends at 0.5, where the start is read as 4 and written back at once. Half a second
    // later the value is 4 + 6 * 0.5 = 7, and at 1.5 it is 10. Reading the start when the tween
    // was made would give 5 at the midpoint instead.
    Linear(target, 10.0f, 1.0f).SetDelay(0.5f);
    Step(0.25f);
    EXPECT_EQ(target.gets, 0);
    EXPECT_TRUE(target.written.empty());
    target.value = 4.0f; // the target moves during the delay
    Step(0.25f);
    EXPECT_EQ(target.gets, 1);
    EXPECT_FLOAT_EQ(target.x(), 4.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(target.x(), 7.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(target.x(), 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(target.gets, 1);
}

// One tween from 0 to 10 whose single loop lasts one second, so a sample time also tells the loop:
// 2.25 is a quarter into the third.
struct LoopCase {
    std::string name;
    int loops;
    LoopType type;
    Ease ease;
    // Times must rise and be multiples of 0.25, because the test takes them in order and compares
    // them exactly.
    std::vector<std::pair<double, float>> samples; // (time, value) along the way
    float end;
};

TEST_F(TweenTest, LoopTypesAndCounts) {
    // Yoyo runs odd loops forward and even loops back, so an even count ends on the start: at 1.25
    // the value has come back from 10 to 7.5. Incremental begins each loop where the last one
    // ended, so 1.5 gives 10 + 5 = 15. For the out-quad row, 0.75 eases to 1 - 0.25 * 0.25 =
    // 0.9375.
    const LoopCase cases[] = {
        {"restart x2", 2, LoopType::Restart, Ease::Linear, {{0.5, 5.0f}, {1.25, 2.5f}}, 10.0f},
        {"yoyo x1 ends at the end", 1, LoopType::Yoyo, Ease::Linear, {{0.5, 5.0f}}, 10.0f},
        {"yoyo x2 ends at the start", 2, LoopType::Yoyo, Ease::Linear, {{1.25, 7.5f}}, 0.0f},
        {"yoyo x3 ends at the end", 3, LoopType::Yoyo, Ease::Linear, {{1.5, 5.0f}, {2.25, 2.5f}}, 10.0f},
        {"yoyo x4 ends at the start", 4, LoopType::Yoyo, Ease::Linear, {{3.5, 5.0f}}, 0.0f},
        // The way back mirrors the eased curve in time: 0.25 before the turn equals 0.25 after it.
        {"yoyo x2 out-quad mirrored",
         2,
         LoopType::Yoyo,
         Ease::OutQuad,
         {{0.75, 9.375f}, {1.25, 9.375f}},
         0.0f},
        {"incremental x3", 3, LoopType::Incremental, Ease::Linear, {{1.5, 15.0f}, {2.25, 22.5f}}, 30.0f},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        TweenManager local;
        FakeTarget target(0.0f);
        int done = 0;
        local.To(target.Property(), 10.0f, 1.0f).SetEase(c.ease).SetLoops(c.loops, c.type).OnComplete([&] {
            ++done;
        });
        double time = 0.0;
        std::size_t next = 0;
        // Runs one second past the last loop, to show that a finished tween neither moves the
        // value again nor completes twice.
        while (time < c.loops + 1.0) {
            local.Update(0.25f);
            time += 0.25;
            // Comparing doubles with == works here because sums of 0.25 are exact.
            if (next < c.samples.size() && c.samples[next].first == time) {
                EXPECT_FLOAT_EQ(target.x(), c.samples[next].second) << "at " << time;
                ++next;
            }
        }
        // Catches a sample whose time was never hit, which would otherwise go unchecked without a
        // failure.
        EXPECT_EQ(next, c.samples.size());
        EXPECT_FLOAT_EQ(target.x(), c.end);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(local.ActiveCount(), 0u);
    }
}

TEST_F(TweenTest, RestartReplaysFromTheCapturedStartIncludingTheDelay) {
    FakeTarget target(0.0f);
    // Auto-kill is off so that the tween stays in the manager after its end; with it on, the
    // handle would be dead and Restart would do nothing. Four steps make two seconds, enough for
    // the 0.5 delay and the one second run.
    const TweenHandle tween = Linear(target, 10.0f, 1.0f).SetDelay(0.5f).SetAutoKill(false);
    Step(0.5f, 4);
    EXPECT_FLOAT_EQ(target.x(), 10.0f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());

    // A value that must not become the new start: Restart goes back to the captured 0, and the
    // read count at the end of the test stays at 1.
    target.value = 3.0f;
    tween.Restart();
    EXPECT_FLOAT_EQ(target.x(), 0.0f); // back on the captured start at once
    EXPECT_TRUE(tween.IsPlaying());
    Step(0.25f);
    EXPECT_FLOAT_EQ(target.x(), 0.0f); // waiting out the delay again
    Step(0.25f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(target.x(), 5.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(target.x(), 10.0f);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(target.gets, 1);
}

TEST_F(TweenTest, PlayBackwardsReturnsToTheValuesBeforeTheFirstPlayAndPauses) {
    FakeTarget scale(0.25f);
    // Half way in either direction is 0.25 + 0.75 * 0.5 = 0.625, so the same number is expected
    // going back and going forward again.
    const TweenHandle open = Linear(scale, 1.0f, 0.5f).SetAutoKill(false);
    Step(0.5f);
    EXPECT_FLOAT_EQ(scale.x(), 1.0f);
    EXPECT_EQ(completes, 1);

    open.PlayBackwards();
    EXPECT_TRUE(open.IsPlaying());
    Step(0.25f);
    EXPECT_FLOAT_EQ(scale.x(), 0.625f);
    // Longer than the 0.25 that is left, so the value has to stop at the start and not run past
    // it.
    Step(0.5f);
    EXPECT_FLOAT_EQ(scale.x(), 0.25f);
    EXPECT_FALSE(open.IsPlaying());
    // A tween resting at its start must not write at all; comparing the value alone would miss
    // repeated writes of the same number.
    const std::size_t writes = scale.written.size();
    Step(0.25f, 4);
    EXPECT_EQ(scale.written.size(), writes);
    EXPECT_EQ(completes, 1); // arriving at the start is no completion

    open.PlayForward();
    Step(0.25f);
    EXPECT_FLOAT_EQ(scale.x(), 0.625f);
    Step(0.25f);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(scale.gets, 1);
}

TEST_F(TweenTest, PlayBackwardsBeforeTheStartDoesNothing) {
    // Built paused: never updated.
    FakeTarget paused(0.0f);
    // No start has been captured yet, so there is nothing to go back to. The tween must stay
    // paused and must not read its target.
    const TweenHandle idle = Linear(paused, 10.0f, 1.0f);
    idle.Pause();
    idle.PlayBackwards();
    Step(0.25f, 4);
    EXPECT_FALSE(idle.IsPlaying());
    EXPECT_TRUE(paused.written.empty());
    EXPECT_EQ(paused.gets, 0);

    // Still in its first delay: it carries on forward.
    FakeTarget waiting(0.0f);
    // The call comes half way through the delay. The tween still needs 0.25 of delay and one
    // second of running, and six steps give 1.5 seconds. The shared counter ends at 1 because the
    // paused tween above never finishes.
    const TweenHandle delayed = Linear(waiting, 10.0f, 1.0f).SetDelay(0.5f);
    Step(0.25f);
    delayed.PlayBackwards();
    Step(0.25f, 6);
    EXPECT_FLOAT_EQ(waiting.x(), 10.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, EveryTweenFirstAppliesAtTheFirstUpdateAfterItIsMade) {
    const float dt = 1.0f / 60.0f;
    // A zero duration and one shorter than a frame both have to land exactly on the end in a
    // single update. The one second row shows that the first update already advances by dt and
    // does not merely write the start.
    const struct {
        float duration;
        bool completesAtOnce;
    } cases[] = {{0.0f, true}, {0.0001f, true}, {1.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        TweenManager local;
        FakeTarget target(2.0f);
        int done = 0;
        // No ease is set, so the last row also pins the default: its expected value is built with
        // OutQuad.
        local.To(target.Property(), 8.0f, c.duration).OnComplete([&] { ++done; });
        EXPECT_TRUE(target.written.empty());
        local.Update(dt);
        // Exactly one write, so an instant tween may not write its start first and its end
        // afterwards.
        ASSERT_EQ(target.written.size(), 1u);
        EXPECT_EQ(done, c.completesAtOnce ? 1 : 0);
        if (c.completesAtOnce) {
            EXPECT_FLOAT_EQ(target.x(), 8.0f);
            EXPECT_EQ(local.ActiveCount(), 0u);
        } else {
            EXPECT_FLOAT_EQ(target.x(), 2.0f + 6.0f * engine::ApplyEase(Ease::OutQuad, dt));
        }
    }
}

TEST_F(TweenTest, ATweenMadeDuringAnUpdateFirstAppliesAtTheNextOne) {
    FakeTarget first(0.0f);
    FakeTarget second(0.0f, 2);
    // The zero duration makes the first tween complete inside the update, so the new one is added
    // while the manager is still working through its tweens. It must wait for the next update, yet
    // it is counted as active straight away.
    Linear(first, 1.0f, 0.0f).OnComplete([&] { manager.To(second.Property(), 5.0f, 0.0f); });
    Step(0.25f);
    EXPECT_FLOAT_EQ(first.x(), 1.0f);
    EXPECT_TRUE(second.written.empty());
    EXPECT_EQ(manager.ActiveCount(), 1u);
    Step(0.25f);
    EXPECT_FLOAT_EQ(second.x(), 5.0f);
}

TEST_F(TweenTest, OnCompleteRunsOnlyAtTheEndOrOnComplete) {
    enum class Action { None, Complete, Kill, Rewind, KillAll, RewindAll, CompleteAll };
    // Each row acts at half time, when the value is 5. Completing jumps to 10 and runs the
    // callback, killing leaves 5, and rewinding goes back to 0. The last column separates the two
    // rewinds: the handle's own keeps the tween, while RewindAll drops one that still has
    // auto-kill on.
    const struct {
        const char* name;
        Action action;
        int completes;
        float value;
        bool active;
    } cases[] = {
        {"natural end", Action::None, 1, 10.0f, false},
        {"Complete", Action::Complete, 1, 10.0f, false},
        {"Kill stops where it is", Action::Kill, 0, 5.0f, false},
        {"Rewind keeps it paused at the start", Action::Rewind, 0, 0.0f, true},
        {"KillAll", Action::KillAll, 0, 5.0f, false},
        {"RewindAll discards it", Action::RewindAll, 0, 0.0f, false},
        {"CompleteAll", Action::CompleteAll, 1, 10.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TweenManager local;
        FakeTarget target(0.0f, 7);
        int done = 0;
        const TweenHandle tween =
            local.To(target.Property(), 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
        local.Update(0.5f);
        switch (c.action) {
        case Action::None:
            break;
        case Action::Complete:
            tween.Complete();
            break;
        case Action::Kill:
            tween.Kill();
            break;
        case Action::Rewind:
            tween.Rewind();
            break;
        case Action::KillAll:
            // The 7 is the id given to the target above, and the result is the number of tweens
            // the call reached.
            EXPECT_EQ(local.KillAll(7), 1);
            break;
        case Action::RewindAll:
            EXPECT_EQ(local.RewindAll(7), 1);
            break;
        case Action::CompleteAll:
            EXPECT_EQ(local.CompleteAll(7), 1);
            break;
        }
        // Two more seconds would carry a tween that is still running to its end, so a stop that
        // did not hold shows up in both value and count.
        local.Update(1.0f);
        local.Update(1.0f);
        EXPECT_EQ(done, c.completes);
        EXPECT_FLOAT_EQ(target.x(), c.value);
        EXPECT_EQ(tween.IsActive(), c.active);
        EXPECT_FALSE(tween.IsPlaying());
    }
}

TEST_F(TweenTest, RewindAllKeepsReusableTweensPausedAtTheirStart) {
    FakeTarget target(1.0f, 9);
    const TweenHandle kept = Linear(target, 3.0f, 1.0f).SetAutoKill(false);
    FakeTarget other(0.0f, 10);
    // Has another id, so RewindAll(9) must leave it running: one of its two seconds brings it to
    // 0.5.
    const TweenHandle untouched = Linear(other, 1.0f, 2.0f);
    Step(0.5f);
    EXPECT_EQ(manager.RewindAll(9), 1);
    EXPECT_FLOAT_EQ(target.x(), 1.0f);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_FALSE(kept.IsPlaying());
    Step(0.5f);
    EXPECT_FLOAT_EQ(target.x(), 1.0f);
    EXPECT_TRUE(untouched.IsPlaying());
    EXPECT_FLOAT_EQ(other.x(), 0.5f);

    // The replay starts from the captured 1 and not from a new read: 1 + 2 * 0.5 = 2.
    kept.Restart();
    Step(0.5f);
    EXPECT_FLOAT_EQ(target.x(), 2.0f);
    EXPECT_EQ(target.gets, 1);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    for (const LoopType type : {LoopType::Restart, LoopType::Yoyo, LoopType::Incremental}) {
        TweenManager local;
        FakeTarget target(0.0f);
        int done = 0;
        const TweenHandle tween =
            local.To(target.Property(), 1.0f, 0.5f).SetLoops(-1, type).OnComplete([&] { ++done; });
        // 400 steps of 0.25 are 100 seconds, or 200 loops of half a second.
        for (int i = 0; i < 400; ++i) {
            local.Update(0.25f);
        }
        // An endless tween has no final value to jump to, so Complete leaves it playing and runs
        // no callback.
        tween.Complete();
        local.Update(0.25f);
        EXPECT_EQ(done, 0);
        EXPECT_TRUE(tween.IsPlaying());
        EXPECT_EQ(local.ActiveCount(), 1u);
    }
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensSilently) {
    // The moments in a tween's life at which its target can go away. In the first two the start
    // has not been read yet; in the last the tween is finished and kept for reuse.
    enum class State { NeverUpdated, InDelay, Running, KeptAfterTheEnd };
    for (const State state : {State::NeverUpdated, State::InDelay, State::Running, State::KeptAfterTheEnd}) {
        SCOPED_TRACE(static_cast<int>(state));
        TweenManager local;
        FakeTarget target(0.0f);
        int calls = 0;
        const TweenHandle tween = local.To(target.Property(), 1.0f, 1.0f)
                                      .SetDelay(state == State::InDelay ? 5.0f : 0.0f)
                                      .SetAutoKill(state != State::KeptAfterTheEnd)
                                      .OnUpdate([&] { ++calls; })
                                      .OnComplete([&] { ++calls; });
        if (state != State::NeverUpdated) {
            local.Update(state == State::KeptAfterTheEnd ? 2.0f : 0.5f);
        }
        // Taken before the target goes, since some states have already read and written by now.
        // The callback count is reset for the same reason.
        const int gets = target.gets;
        const std::size_t writes = target.written.size();
        calls = 0;
        // The fake object itself stays, so its counters can still be read; the flag alone reports
        // it as gone.
        target.alive = false;
        tween.Restart();
        tween.Complete();
        local.Update(0.25f);
        // Together the two updates make 5.25 seconds, more than the longest delay, so a delayed
        // tween that was still alive would have touched its target.
        local.Update(5.0f);
        EXPECT_EQ(target.gets, gets);
        EXPECT_EQ(target.written.size(), writes);
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(local.ActiveCount(), 0u);
    }
}

TEST_F(TweenTest, TwoTweensOnOnePropertyBothApplyAndTheLaterWins) {
    FakeTarget target(0.0f);
    Linear(target, 10.0f, 1.0f);
    // Tweens apply in the order they were made. In the first update the first writes 5, and the
    // second captures that 5 and writes 5 + 15 * 0.5 = 12.5. At 0.75 the second gives 5 + 15 *
    // 0.75 = 16.25, over the 7.5 just written by the first.
    Linear(target, 20.0f, 1.0f);
    Step(0.5f);
    // The second starts from what the first has just written, and writes last.
    EXPECT_EQ(target.written, (std::vector<float>{5.0f, 12.5f}));
    Step(0.25f);
    EXPECT_EQ(target.written.back(), 16.25f);
    EXPECT_FLOAT_EQ(target.x(), 16.25f);
}

TEST_F(TweenTest, RelativeEndIsTheCapturedStartPlusTheValue) {
    FakeTarget target(5.0f);
    // The end is fixed when the delay runs out and the start is read as 6, giving 6 + 3 = 9 with
    // 7.5 half way. Adding to the value at creation would end at 8.
    Linear(target, 3.0f, 1.0f).SetRelative().SetDelay(0.25f);
    Step(0.125f);
    target.value = 6.0f;
    Step(0.125f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(target.x(), 7.5f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(target.x(), 9.0f);
}

TEST_F(TweenTest, RotationModes) {
    // To takes the shorter way round and may leave the range 0 to 360: from 350 to 10 is +20, so
    // it ends at 370. A tie of exactly 180 goes up. Beyond360 uses the requested angle literally,
    // and Add treats it as an amount on top of the start.
    const struct {
        const char* name;
        RotationMode mode;
        float start;
        float requested;
        int loops;
        LoopType type;
        float half; // value half way through the first loop
        float end;
    } cases[] = {
        {"to: shortest arc through 0", RotationMode::To, 350.0f, 10.0f, 1, LoopType::Restart, 360.0f, 370.0f},
        {"to: shortest arc backwards", RotationMode::To, 10.0f, 350.0f, 1, LoopType::Restart, 0.0f, -10.0f},
        {"to: exact half turn goes positive", RotationMode::To, 0.0f, 180.0f, 1, LoopType::Restart, 90.0f,
         180.0f},
        {"to: half turn from 270 goes positive", RotationMode::To, 270.0f, 90.0f, 1, LoopType::Restart,
         360.0f, 450.0f},
        {"to: restart loops", RotationMode::To, 0.0f, 180.0f, 2, LoopType::Restart, 90.0f, 180.0f},
        {"beyond 360: literal -360", RotationMode::Beyond360, 0.0f, -360.0f, 1, LoopType::Restart, -180.0f,
         -360.0f},
        {"beyond 360: two whole turns", RotationMode::Beyond360, 90.0f, 720.0f, 1, LoopType::Restart, 405.0f,
         720.0f},
        {"beyond 360: incremental", RotationMode::Beyond360, 0.0f, -360.0f, 2, LoopType::Incremental, -180.0f,
         -720.0f},
        {"add", RotationMode::Add, 90.0f, 45.0f, 1, LoopType::Restart, 112.5f, 135.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TweenManager local;
        FakeTarget angle(c.start);
        local.To(angle.Property(), c.requested, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .SetEndResolver(engine::RotationEnd(c.mode));
        local.Update(0.5f);
        EXPECT_FLOAT_EQ(angle.x(), c.half);
        // Ends half a second past the last loop, so the end value must also hold after the tween
        // has finished.
        for (int i = 0; i < 2 * c.loops; ++i) {
            local.Update(0.5f);
        }
        EXPECT_FLOAT_EQ(angle.x(), c.end);
    }
}

TEST_F(TweenTest, AnExceptionInACallbackIsLoggedAndTheTweenCarriesOn) {
    FakeTarget target(0.0f);
    int updates = 0;
    // Both callbacks throw each time they run. Two updates log two errors; the next two log two
    // more plus one from completion, which makes five. The value still moves, and the finished
    // tween is still removed.
    manager.To(target.Property(), 4.0f, 1.0f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            ++updates;
            throw std::runtime_error("update failed");
        })
        .OnComplete([] { throw std::runtime_error("complete failed"); });
    Step(0.25f, 2);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 2u);
    EXPECT_FLOAT_EQ(target.x(), 2.0f);
    Step(0.25f, 2);
    EXPECT_EQ(updates, 4);
    EXPECT_FLOAT_EQ(target.x(), 4.0f);
    EXPECT_EQ(Debug::Count(LogLevel::Error), 5u);
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

TEST_F(TweenTest, AHandleOutlivesItsTween) {
    FakeTarget target(0.0f);
    const TweenHandle tween = Linear(target, 1.0f, 0.25f);
    Step(0.25f);
    EXPECT_FALSE(tween.IsActive());
    const std::size_t writes = target.written.size();
    // The tween was dropped when it finished, so none of these calls may revive it, write to the
    // target or complete it again. The setters must still return a handle, or the chain would not
    // work.
    tween.Restart();
    tween.Play();
    tween.PlayBackwards();
    tween.Complete();
    tween.SetLoops(3).SetEase(Ease::InBack);
    Step(0.25f, 3);
    EXPECT_EQ(target.written.size(), writes);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(completes, 1);

    // A default-made handle never had a tween and must accept the same calls.
    const TweenHandle empty;
    empty.Kill();
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(empty.IsPlaying());
}

TEST_F(TweenTest, BuiltPausedWaitsForPlay) {
    FakeTarget target(0.0f);
    const TweenHandle tween = Linear(target, 1.0f, 1.0f);
    tween.Pause();
    // Time spent paused does not count: after 1.5 seconds the tween still starts from its
    // beginning, and half a second of play gives 0.5.
    Step(0.5f, 3);
    EXPECT_TRUE(target.written.empty());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Step(0.5f);
    EXPECT_FLOAT_EQ(target.x(), 0.5f);
    tween.Pause();
    Step(0.5f);
    EXPECT_FLOAT_EQ(target.x(), 0.5f);
}

TEST_F(TweenTest, FinishedTweensAreDroppedAndReusableOnesKept) {
    // Held by pointer so that the targets stay in place while the vector grows, as the tweens go
    // on writing to them.
    std::vector<std::unique_ptr<FakeTarget>> targets;
    for (int i = 0; i < 1000; ++i) {
        targets.push_back(std::make_unique<FakeTarget>(0.0f, i));
        // Auto-kill is off for 0, 100 and so on up to 900, which leaves ten tweens after all have
        // ended.
        manager.To(targets.back()->Property(), 1.0f, 0.5f).SetAutoKill(i % 100 != 0);
    }
    EXPECT_EQ(manager.ActiveCount(), 1000u);
    Step(0.25f, 2);
    EXPECT_EQ(manager.ActiveCount(), 10u);
}

TEST(TweenManagerTest, CurrentBindingEndsWithTheManager) {
    EXPECT_EQ(TweenManager::Current(), nullptr);
    {
        TweenManager manager;
        // The manager's destructor has to clear this binding, otherwise Current would return a
        // pointer to a dead object once the scope closes.
        TweenManager::SetCurrent(&manager);
        EXPECT_EQ(TweenManager::Current(), &manager);
    }
    EXPECT_EQ(TweenManager::Current(), nullptr);
}

} // namespace
