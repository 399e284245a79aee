/*
 * Runs tween sequences frame by frame and checks target values, callback times and the state of
 * handles. The fixture owns the manager, three targets and a completion counter; tests build
 * sequences from Move parts, advance them with Step and read the outcome through Value. Timing on
 * the timeline is table-driven, and the later tests cover loops, per-target operations, backward
 * play, dead targets and callbacks that act on their own sequence. Frame times are multiples of
 * 1/8 second, which binary floating point holds exactly, so accumulated times can be compared with
 * ==.
 */
#include "FakeTarget.h"

#include "engine/core/Debug.h"
#include "engine/time/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Debug;
using engine::Ease;
using engine::LogLevel;
using engine::LoopType;
using engine::SequenceHandle;
using engine::TweenHandle;
using engine::TweenManager;
using tweentest::FakeTarget;

// Value returns this for a target without writes. It differs from the initial 0, so a part that
// has written its start value can be told from one that has not begun.
constexpr float Untouched = -1.0f;

// Three targets at 0 (keys 1 to 3); Move makes a linear tween on one of them.
class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is static and outlives a test, so it is cleared to let warnings be counted
        // from zero. The echo is off because some tests provoke warnings on purpose.
        Debug::ClearJournal();
        Debug::SetEchoToStderr(false);
        for (std::uint64_t key = 1; key <= 3; ++key) {
            // The vector is filled before Property is called on an element. Growing it later could
            // move the targets and leave the callbacks with old addresses.
            targets.emplace_back(0.0f, key);
        }
    }
    void TearDown() override { Debug::SetEchoToStderr(true); }

    TweenHandle Move(std::size_t target, float end, float duration) {
        return manager.To(targets[target].Property(), end, duration).SetEase(Ease::Linear);
    }
    // Sequences made here share one counter, so a test that finishes two of them expects 2.
    SequenceHandle Sequence() {
        return manager.CreateSequence().OnComplete([this] { ++completes; });
    }
    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            manager.Update(dt);
        }
    }
    float Value(std::size_t target) const {
        return targets[target].written.empty() ? Untouched : targets[target].x();
    }

    TweenManager manager;
    std::vector<FakeTarget> targets;
    int completes = 0;
};

// Run goes through the samples once, so they must be in order of time, at multiples of 0.125.
struct Sample {
    double time;
    std::size_t target;
    float value;
};

struct TimingCase {
    std::string name;
    // Creates the parts when Run calls it. Parts created together with the table would already be
    // in the manager while earlier rows are being stepped.
    std::function<void(const SequenceHandle&)> build;
    std::vector<Sample> samples;
    double length;
};

class SequenceTimingTest : public SequenceTest {
public:
    // Steps through one row and compares the samples due at the end of a frame. The completion
    // count must be 0 before the row's length and 1 from then on, so a sequence that ends a frame
    // early or late fails.
    void Run(const TimingCase& c) {
        const SequenceHandle sequence = Sequence();
        c.build(sequence);
        double time = 0.0;
        std::size_t next = 0;
        while (time < c.length) {
            Step(0.125f);
            time += 0.125;
            EXPECT_EQ(completes, time >= c.length ? 1 : 0) << "at " << time;
            for (; next < c.samples.size() && c.samples[next].time == time; ++next) {
                EXPECT_FLOAT_EQ(Value(c.samples[next].target), c.samples[next].value)
                    << "target " << c.samples[next].target << " at " << time;
            }
        }
        // A sample whose time is not hit holds back those after it, so this catches a mistyped
        // time that would otherwise go unchecked.
        EXPECT_EQ(next, c.samples.size());
        EXPECT_FALSE(sequence.IsActive());
    }
    TweenHandle Part(std::size_t target, float duration) { return Move(target, 1.0f, duration); }
};

// Parts run linearly from 0 to 1, so a value is simply the share of the part's duration that has
// passed. Untouched in a row means that the part must not have begun by that time.
TEST_F(SequenceTimingTest, PartsRunAtTheirPlaceOnTheTimeline) {
    const std::vector<TimingCase> table = {
        {"append runs parts one after another",
         [this](const SequenceHandle& s) { s.Append(Part(0, 1.0f)).Append(Part(1, 1.0f)); },
         {{0.5, 0, 0.5f}, {0.5, 1, Untouched}, {1.5, 0, 1.0f}, {1.5, 1, 0.5f}, {2.0, 1, 1.0f}},
         2.0},
        {"join starts with the previous part",
         [this](const SequenceHandle& s) {
             // The joined part starts with the one appended last, at 1.0 and not at 0. It takes
             // 0.5 s, so it is half way at 1.25 and done at 1.5.
             s.Append(Part(0, 1.0f)).Append(Part(1, 1.0f)).Join(Part(2, 0.5f));
         },
         {{0.5, 2, Untouched}, {1.25, 2, 0.5f}, {1.5, 2, 1.0f}, {1.5, 1, 0.5f}},
         2.0},
        {"insert at a time",
         [this](const SequenceHandle& s) { s.Append(Part(0, 1.0f)).Insert(0.25f, Part(1, 1.0f)); },
         {{0.125, 1, Untouched}, {0.5, 1, 0.25f}, {0.5, 0, 0.5f}, {1.25, 1, 1.0f}},
         1.25},
        {"append interval leaves a gap",
         [this](const SequenceHandle& s) {
             // The gap moves the second part's start to 2.0, so its target is still unwritten at
             // 1.5 and half way at 2.5.
             s.Append(Part(0, 1.0f)).AppendInterval(1.0f).Append(Part(1, 1.0f));
         },
         {{1.5, 1, Untouched}, {2.5, 1, 0.5f}},
         3.0},
        {"prepend interval delays everything",
         [this](const SequenceHandle& s) { s.Append(Part(0, 1.0f)).PrependInterval(0.5f); },
         {{0.25, 0, Untouched}, {1.0, 0, 0.5f}},
         1.5},
        {"parts started together count their delays from the start",
         [this](const SequenceHandle& s) {
             // Both delays count from the shared start, so the parts begin at 0.5 and 1.0. The
             // later one ends at 2.0, which sets the length of the sequence.
             s.Append(Part(0, 1.0f).SetDelay(0.5f)).Join(Part(1, 1.0f).SetDelay(1.0f));
         },
         {{0.375, 0, Untouched}, {0.75, 0, 0.25f}, {0.75, 1, Untouched}, {1.25, 1, 0.25f}, {2.0, 1, 1.0f}},
         2.0},
    };
    for (const TimingCase& c : table) {
        SCOPED_TRACE(c.name);
        // Rows share the fixture's targets. Clearing the writes makes Value report Untouched
        // again, and the zero is the start the next row will capture.
        for (FakeTarget& target : targets) {
            target.written.clear();
            target.value = 0.0f;
        }
        completes = 0;
        Run(c);
    }
}

TEST_F(SequenceTest, CallbacksFireOnceAtTheirTimeInEachLoop) {
    std::vector<std::pair<std::string, double>> fired;
    double now = 0.0;
    const SequenceHandle sequence = Sequence()
                                        .InsertCallback(0.0f, [&] { fired.emplace_back("start", now); })
                                        .Append(Move(0, 1.0f, 1.0f))
                                        .InsertCallback(0.5f, [&] { fired.emplace_back("mid", now); })
                                        .AppendCallback([&] { fired.emplace_back("end", now); })
                                        .AppendInterval(0.5f)
                                        .SetLoops(2);
    // Runs a second past the end at 3.0, so that a callback fired too often would show up in the
    // list.
    while (now < 4.0) {
        // The clock moves before the step, so a callback records the end of the frame in which it
        // fires.
        now += 0.25;
        Step(0.25f);
    }
    const std::vector<std::pair<std::string, double>> expected = {
        {"start", 0.25}, {"mid", 0.5}, {"end", 1.0}, {"start", 1.5}, {"mid", 2.0}, {"end", 2.5},
    };
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(sequence.IsActive());
}

// Complete brings the unstarted second part to its end value as well and reports the sequence's
// own completion, but skips both the appended callback and the part's OnComplete.
TEST_F(SequenceTest, CompleteJumpsToTheEndWithoutTheInnerCallbacks) {
    int inner = 0;
    const SequenceHandle sequence = Sequence()
                                        .Append(Move(0, 1.0f, 1.0f))
                                        .AppendCallback([&] { ++inner; })
                                        .Append(Move(1, 2.0f, 1.0f).OnComplete([&] { ++inner; }));
    Step(0.5f);
    sequence.Complete();
    EXPECT_FLOAT_EQ(targets[0].x(), 1.0f);
    EXPECT_FLOAT_EQ(targets[1].x(), 2.0f);
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(sequence.IsActive());
}

// At 1.25 the second pass is a quarter through: Restart gives 0.25 and Yoyo, running back, 0.75.
// Incremental starts its second pass from 1, so it is at 1.5 half way and ends at 2. An even
// number of Yoyo loops ends at the start value.
TEST_F(SequenceTest, SequenceLoops) {
    const struct {
        const char* name;
        int loops;
        LoopType type;
        double sampleAt;
        float sample;
        float end;
    } cases[] = {
        {"restart x2", 2, LoopType::Restart, 1.25, 0.25f, 1.0f},
        {"yoyo x2 ends at the start", 2, LoopType::Yoyo, 1.25, 0.75f, 0.0f},
        {"yoyo x3 ends at the end", 3, LoopType::Yoyo, 2.25, 0.25f, 1.0f},
        {"incremental x2", 2, LoopType::Incremental, 1.5, 1.5f, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A manager of its own for each row lets the final active count speak for that row alone.
        TweenManager local;
        FakeTarget target(0.0f);
        int done = 0;
        local.CreateSequence()
            .Append(local.To(target.Property(), 1.0f, 1.0f).SetEase(Ease::Linear))
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { ++done; });
        double time = 0.0;
        // Continues for a second after the last loop, to show that completion is not reported
        // twice.
        while (time < c.loops + 1.0) {
            local.Update(0.25f);
            time += 0.25;
            if (time == c.sampleAt) {
                EXPECT_FLOAT_EQ(target.x(), c.sample);
            }
            EXPECT_EQ(done, time >= c.loops ? 1 : 0) << "at " << time;
        }
        EXPECT_FLOAT_EQ(target.x(), c.end);
        // The start is read in the first loop and reused by the later ones.
        EXPECT_EQ(target.gets, 1);
        EXPECT_EQ(local.ActiveCount(), 0u);
    }
}

// A wobble: wait 2 s; to 10; to -10 with 5 yoyo loops; back to 0; repeat.
SequenceHandle Wobble(TweenManager& manager, FakeTarget& angle) {
    // A pass takes 2 + 0.125 + 5 x 0.25 + 0.125 = 3.5 s. The odd loop count leaves the swing at
    // -10, from where the last part returns to 0. With -1 the sequence repeats without end, so it
    // has to be stopped from outside.
    return manager.CreateSequence()
        .AppendInterval(2.0f)
        .Append(manager.To(angle.Property(), 10.0f, 0.125f).SetEase(Ease::Linear))
        .Append(manager.To(angle.Property(), -10.0f, 0.25f).SetEase(Ease::Linear).SetLoops(5, LoopType::Yoyo))
        .Append(manager.To(angle.Property(), 0.0f, 0.125f).SetEase(Ease::Linear))
        .SetLoops(-1);
}

TEST_F(SequenceTest, EachPartCapturesItsStartWhenItsTurnComes) {
    Wobble(manager, targets[0]);
    // At 2.0 the wait is over and the first part writes its start value, which turns Untouched
    // into 0. The second pass repeats the first 3.5 s later, so the peak at 2.125 returns at
    // 5.625.
    const std::vector<std::pair<double, float>> samples = {
        {1.875, Untouched}, {2.0, 0.0f},     {2.125, 10.0f}, {2.375, -10.0f}, {2.625, 10.0f}, {2.875, -10.0f},
        {3.125, 10.0f},     {3.375, -10.0f}, {3.5, 0.0f},    {5.5, 0.0f},     {5.625, 10.0f},
    };
    double time = 0.0;
    std::size_t next = 0;
    // The loop ends when the last sample has matched, so sample times must be ascending multiples
    // of 0.125.
    while (next < samples.size()) {
        Step(0.125f);
        time += 0.125;
        if (samples[next].first == time) {
            EXPECT_FLOAT_EQ(Value(0), samples[next].second) << "at " << time;
            ++next;
        }
    }
    // One long step through several parts: each part starts from where the previous one ended.
    FakeTarget other(0.0f, 9);
    TweenManager local;
    local.CreateSequence()
        .Append(local.To(other.Property(), 10.0f, 1.0f).SetEase(Ease::Linear))
        .Append(local.To(other.Property(), 20.0f, 1.0f).SetEase(Ease::Linear));
    // The first part uses one second and ends at 10; the remaining half second takes the second
    // part half way from 10 to 20. A start captured while building would be 0 and give 10 instead.
    local.Update(1.5f);
    EXPECT_FLOAT_EQ(other.x(), 15.0f);
}

// The operations select by target key but act on the sequence that holds the part, and the
// sequence counts once however many parts it has. Auto-kill decides whether a rewound sequence is
// dropped or kept, paused, for another play.
TEST_F(SequenceTest, PerTargetOperationsActOnTheWholeSequence) {
    enum class Op { Rewind, Kill, Complete };
    const struct {
        const char* name;
        Op op;
        bool autoKill;
        float first;
        float second;
        bool active;
        int completes;
    } cases[] = {
        {"rewind stops it and discards it", Op::Rewind, true, 0.0f, Untouched, false, 0},
        {"rewind keeps a reusable one paused", Op::Rewind, false, 0.0f, Untouched, true, 0},
        {"kill stops it where it is", Op::Kill, true, 0.5f, Untouched, false, 0},
        {"complete finishes every part", Op::Complete, true, 1.0f, 1.0f, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (FakeTarget& target : targets) {
            target.written.clear();
            target.value = 0.0f;
        }
        completes = 0;
        const SequenceHandle sequence =
            Sequence().Append(Move(0, 1.0f, 1.0f)).Append(Move(1, 1.0f, 1.0f)).SetAutoKill(c.autoKill);
        Step(0.5f);
        // The second target's part has not even started: it still selects the sequence.
        const std::uint64_t second = targets[1].key;
        const int acted = c.op == Op::Rewind ? manager.RewindAll(second)
                          : c.op == Op::Kill ? manager.KillAll(second)
                                             : manager.CompleteAll(second);
        EXPECT_EQ(acted, 1);
        // Three more seconds are longer than the whole two-second sequence, so one that had not
        // really stopped would reach its end here.
        Step(0.5f, 6);
        EXPECT_FLOAT_EQ(Value(0), c.first);
        EXPECT_FLOAT_EQ(Value(1), c.second);
        EXPECT_EQ(sequence.IsActive(), c.active);
        EXPECT_FALSE(sequence.IsPlaying());
        EXPECT_EQ(completes, c.completes);
        // The third target takes no part in these sequences, so its key selects nothing.
        EXPECT_EQ(manager.KillAll(targets[2].key), 0);
        // The reusable row leaves its sequence active; it must go before the next row uses the
        // same targets.
        sequence.Kill();
    }
}

TEST_F(SequenceTest, RewindByTargetStopsARunningWobble) {
    const SequenceHandle wobble = Wobble(manager, targets[0]);
    // 19 frames are 2.375 s, the moment when the first swing reaches -10.
    Step(0.125f, 19); // inside the yoyo part
    EXPECT_NE(Value(0), 0.0f);
    EXPECT_EQ(manager.RewindAll(targets[0].key), 1);
    // Rewinding undoes the parts back to the start of the sequence, so the value is the 0 from
    // before the first move and not the 10 at which the swing began.
    EXPECT_FLOAT_EQ(Value(0), 0.0f);
    const std::size_t writes = targets[0].written.size();
    // Five seconds cover more than one full pass, so a wobble still running would have written
    // again.
    Step(0.125f, 40);
    EXPECT_EQ(targets[0].written.size(), writes);
    EXPECT_FALSE(wobble.IsActive());
    EXPECT_EQ(manager.ActiveCount(), 0u);
}

// The panel takes 0.125 + 0.125 + 0.25 + 0.25 = 0.75 s. Two of its parts move scale, so playing
// backwards must undo them in reverse order to get back to 0.5.
TEST_F(SequenceTest, APanelSequencePlaysBackwardsToTheValuesBeforeItsFirstOpening) {
    FakeTarget alpha(0.0f, 20);
    FakeTarget scale(0.5f, 21);
    const SequenceHandle panel = Sequence()
                                     .Append(manager.To(alpha.Property(), 1.0f, 0.125f).SetEase(Ease::Linear))
                                     .AppendInterval(0.125f)
                                     .Append(manager.To(scale.Property(), 1.5f, 0.25f).SetEase(Ease::Linear))
                                     .Append(manager.To(scale.Property(), 1.0f, 0.25f).SetEase(Ease::Linear))
                                     .SetAutoKill(false);
    // A new sequence plays without being told to, so it is paused before the first update can
    // start it.
    panel.Pause();
    panel.PlayBackwards(); // never started: nothing
    Step(0.25f);
    EXPECT_TRUE(alpha.written.empty());
    EXPECT_TRUE(scale.written.empty());

    panel.Play();
    Step(0.25f, 3);
    EXPECT_FLOAT_EQ(alpha.x(), 1.0f);
    EXPECT_FLOAT_EQ(scale.x(), 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(panel.IsActive());

    panel.PlayBackwards();
    Step(0.125f);
    // Half of the last part is undone, which puts scale midway between 1.0 and 1.5.
    EXPECT_FLOAT_EQ(scale.x(), 1.25f);
    Step(0.25f);
    // Now 0.375 s have been undone and the timeline stands at 0.375, half way through the part
    // from 0.5 to 1.5.
    EXPECT_FLOAT_EQ(scale.x(), 1.0f);
    Step(0.375f);
    EXPECT_FLOAT_EQ(alpha.x(), 0.0f);
    EXPECT_FLOAT_EQ(scale.x(), 0.5f);
    EXPECT_FALSE(panel.IsPlaying());
    Step(0.25f, 4);
    // Reaching the start backwards is not a completion, so the count stays at 1.
    EXPECT_EQ(completes, 1);

    // An outside change while the panel rests. Restart writes the captured 0 over it and does not
    // take 0.75 as a new start.
    alpha.value = 0.75f;
    panel.Restart();
    EXPECT_FLOAT_EQ(alpha.x(), 0.0f);
    Step(0.125f);
    EXPECT_FLOAT_EQ(alpha.x(), 1.0f);
    Step(0.25f, 3);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(alpha.gets, 1);
    // Two reads, one for each part that moves scale; the replay adds none.
    EXPECT_EQ(scale.gets, 2);
}

TEST_F(SequenceTest, ADestroyedTargetEndsTheWholeSequenceSilently) {
    int calls = 0;
    const SequenceHandle sequence = Sequence()
                                        .Append(Move(0, 1.0f, 1.0f).OnUpdate([&] { ++calls; }))
                                        .Append(Move(1, 1.0f, 1.0f))
                                        .AppendCallback([&] { ++calls; })
                                        .OnUpdate([&] { ++calls; });
    Step(0.5f);
    // The first step ran the update callbacks, so the count is reset to catch calls made after the
    // target has died.
    calls = 0;
    const std::size_t writes = targets[0].written.size();
    // This target's part has not begun, yet its death ends the sequence at the next update, before
    // the first part can write again.
    targets[1].alive = false;
    Step(0.5f, 4);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(targets[0].written.size(), writes);
    EXPECT_TRUE(targets[1].written.empty());
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, PartsAreControlledOnlyThroughTheirSequence) {
    const TweenHandle part = Move(0, 1.0f, 1.0f);
    const SequenceHandle sequence = Sequence().Append(part);
    part.Kill();
    part.Pause();
    part.Complete();
    part.SetEase(Ease::InBack);
    // The four calls on the part leave one warning between them.
    EXPECT_EQ(Debug::Count(LogLevel::Warning), 1u);
    Step(0.5f);
    // The value shows that the calls had no effect: the part still runs, and in a straight line,
    // where InBack would be below zero at this point.
    EXPECT_FLOAT_EQ(targets[0].x(), 0.5f);
    EXPECT_TRUE(part.IsPlaying());
    sequence.Pause();
    // The part's handle reports the state of its sequence, so it stops playing with the sequence
    // and becomes inactive when that is killed.
    EXPECT_FALSE(part.IsPlaying());
    sequence.Kill();
    EXPECT_FALSE(part.IsActive());
}

TEST_F(SequenceTest, ATimelineIsFixedOnceItHasRun) {
    // Left outside a sequence, so the manager plays it by itself from the next step on.
    const TweenHandle ran = Move(1, 1.0f, 1.0f);
    const SequenceHandle sequence = Sequence().Append(Move(0, 1.0f, 1.0f));
    Step(0.25f);
    sequence.Append(Move(2, 1.0f, 1.0f)).AppendInterval(5.0f);
    // Both late additions are refused, with one warning each.
    EXPECT_EQ(Debug::Count(LogLevel::Warning), 2u);
    const SequenceHandle late = Sequence().Append(ran); // the tween has already run on its own
    EXPECT_EQ(Debug::Count(LogLevel::Warning), 3u);
    Step(0.25f, 3);
    EXPECT_EQ(completes, 2); // the first sequence kept its length; the empty one ended at once
    EXPECT_FALSE(late.IsActive());
    // Being refused as a part does not stop the tween; it finishes its one second alone.
    EXPECT_FLOAT_EQ(targets[1].x(), 1.0f);
}

TEST_F(SequenceTest, ASequenceRestartedFromItsOnCompleteKeepsGoing) {
    // Declared before the chain because the callback captures it by reference and uses it long
    // after the assignment.
    SequenceHandle shake;
    shake = manager.CreateSequence().Append(Move(0, 1.0f, 0.5f)).OnComplete([&] {
        ++completes;
        shake.Restart();
    });
    Step(0.25f, 4);
    // A run lasts 0.5 s, so four steps of 0.25 finish two runs. The next step then stands half way
    // through the third.
    EXPECT_EQ(completes, 2);
    EXPECT_TRUE(shake.IsActive());
    Step(0.25f);
    EXPECT_FLOAT_EQ(targets[0].x(), 0.5f);
}

// The callback and the second part share the time 0.5, and the callback was added first. Its kill
// therefore takes effect before that part can write, even though one step spans them both, and
// completion is not reported.
TEST_F(SequenceTest, ACallbackThatKillsItsSequenceStopsItThere) {
    SequenceHandle sequence;
    sequence = Sequence()
                   .Append(Move(0, 1.0f, 1.0f))
                   .InsertCallback(0.5f, [&] { sequence.Kill(); })
                   .Insert(0.5f, Move(1, 1.0f, 1.0f));
    Step(1.0f); // one step across the callback
    EXPECT_FLOAT_EQ(Value(0), 1.0f);
    EXPECT_FLOAT_EQ(Value(1), Untouched);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(completes, 0);
}

} // namespace
