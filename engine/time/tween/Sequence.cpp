/*
 * Plays tweens and callbacks on one timeline, kept as a list of steps sorted by time. Building
 * calls add steps or stretch the length until the first forward move closes building for good.
 * Playback moves a cycle number and a time within that cycle; StepTimeAt maps them to a step time,
 * reversed on yoyo back legs, and RenderSteps brings the steps to it. Callbacks may jump the
 * sequence in mid-move, so the moving loops watch Jumps() and stop when it changes.
 */
#include "engine/time/tween/Sequence.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <limits>

namespace engine {

bool Sequence::CanBuild() const {
    return !started_ && !IsKilled();
}

bool Sequence::Adopt(const std::shared_ptr<Tween>& tween) {
    // Refusing a nested tween keeps it from having two owners that both render it.
    if (!CanBuild() || !tween || tween->IsKilled() || tween->IsNested() || !tween->Untouched()) {
        return false;
    }
    if (tween->Loops() < 0) {
        Debug::LogWarning("A tween inside a sequence cannot loop forever; it plays one loop");
        tween->SetLoops(1, tween->GetLoopType());
    }
    // shared_from_this needs the sequence to be held by a shared_ptr already; otherwise it throws.
    tween->AdoptBy(shared_from_this());
    return true;
}

void Sequence::Place(Step step) {
    // After every step at the same time, so that equal times keep insertion order.
    const auto at = std::upper_bound(steps_.begin(), steps_.end(), step.at,
                                     [](double time, const Step& other) { return time < other.at; });
    const double end = step.at + (step.tween ? step.tween->Length() : 0.0);
    steps_.insert(at, std::move(step));
    // A callback adds no duration, but one placed past the end still stretches the sequence: at 3
    // in a length of 2, the length becomes 3.
    length_ = std::max(length_, end);
}

bool Sequence::Append(const std::shared_ptr<Tween>& tween) {
    return Insert(length_, tween);
}

bool Sequence::Join(const std::shared_ptr<Tween>& tween) {
    // Callbacks and appended intervals leave lastTweenAt_ alone, so a join after them still starts
    // with the tween added last.
    return Insert(lastTweenAt_, tween);
}

bool Sequence::Insert(double at, const std::shared_ptr<Tween>& tween) {
    if (!Adopt(tween)) {
        return false;
    }
    // A negative time is raised to 0. The stored start also becomes the reference for the next
    // Join, even when other tweens start later.
    lastTweenAt_ = std::max(at, 0.0);
    Place(Step{lastTweenAt_, tween, {}, false});
    return true;
}

bool Sequence::AppendInterval(double interval) {
    if (!CanBuild()) {
        return false;
    }
    // The pause is just extra length: the next append starts after it, and a trailing one still
    // delays completion.
    length_ += std::max(interval, 0.0);
    return true;
}

bool Sequence::PrependInterval(double interval) {
    if (!CanBuild()) {
        return false;
    }
    const double shift = std::max(interval, 0.0);
    // Shifting each step by the same amount keeps the list sorted, which upper_bound in Place
    // relies on.
    for (Step& step : steps_) {
        step.at += shift;
    }
    lastTweenAt_ += shift;
    length_ += shift;
    return true;
}

bool Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(length_, std::move(callback));
}

bool Sequence::InsertCallback(double at, std::function<void()> callback) {
    if (!CanBuild()) {
        return false;
    }
    Place(Step{std::max(at, 0.0), nullptr, std::move(callback), false});
    return true;
}

bool Sequence::TargetsAlive() const {
    // One dead target is enough to end the whole sequence.
    return std::all_of(steps_.begin(), steps_.end(),
                       [](const Step& step) { return !step.tween || step.tween->TargetsAlive(); });
}

bool Sequence::HasTarget(std::uint64_t target) const {
    return std::any_of(steps_.begin(), steps_.end(),
                       [target](const Step& step) { return step.tween && step.tween->HasTarget(target); });
}

double Sequence::StepTimeAt(double cycleTime) const {
    // Cycles count from 0, so odd ones run back: in cycle 1 of length 3, cycle time 1 maps to step
    // time 2.
    const bool backLeg = loopType_ == LoopType::Yoyo && cycle_ % 2 == 1;
    return backLeg ? length_ - cycleTime : cycleTime;
}

Playable::Progress Sequence::MoveForward(double dt, bool silent) {
    started_ = true;
    double remaining = dt;
    const std::uint64_t jumps = Jumps();
    for (;;) {
        // A long update is cut at cycle ends, so each end is rendered before the next cycle
        // begins: from 0 with length 2, a dt of 5 moves 2, 2 and 1 if enough loops remain.
        const double step = std::min(remaining, length_ - cycleTime_);
        cycleTime_ += step;
        remaining -= step;
        RenderSteps(StepTimeAt(cycleTime_), silent);
        if (Jumps() != jumps) {
            return Progress::Moved;
        }
        if (cycleTime_ < length_) {
            return Progress::Moved;
        }
        // With 3 loops the last cycle is 2. Returning before NextCycle leaves the position at that
        // cycle's end, from where it can be played backwards.
        if (loops_ >= 0 && cycle_ + 1 >= loops_) {
            return Progress::Finished;
        }
        NextCycle();
        // An empty loop takes no time: an endless one runs once per update.
        if (length_ <= 0.0 && loops_ < 0) {
            return Progress::Moved;
        }
    }
}

Playable::BackStep Sequence::MoveBackward(double dt) {
    double remaining = dt;
    bool moved = false;
    for (;;) {
        if (cycleTime_ <= 0.0) {
            if (cycle_ == 0) {
                return {moved, true};
            }
            // This puts the time at the end of the previous cycle. With zero length each pass
            // still takes one cycle off, so the loop ends at cycle 0.
            PreviousCycle();
        }
        if (remaining <= 0.0) {
            return {moved, false};
        }
        const double step = std::min(remaining, cycleTime_);
        cycleTime_ -= step;
        remaining -= step;
        moved = true;
        const std::uint64_t jumps = Jumps();
        RenderSteps(StepTimeAt(cycleTime_), false);
        if (Jumps() != jumps) {
            return {moved, false};
        }
    }
}

void Sequence::GoToStart() {
    // Offsets from incremental loops go first, because RewindSteps renders the tweens and would
    // otherwise leave them at shifted values.
    for (Step& step : steps_) {
        if (step.tween) {
            step.tween->ClearOffset();
        }
    }
    RewindSteps();
    cycle_ = 0;
    cycleTime_ = 0.0;
}

void Sequence::JumpToEnd() {
    // Infinite time walks through the remaining cycles without callbacks. Complete refuses endless
    // loops beforehand; with a positive length they would never return from here. Two yoyo loops
    // end back on the start values.
    MoveForward(std::numeric_limits<double>::infinity(), true);
}

void Sequence::OnKill() {
    for (Step& step : steps_) {
        if (step.tween) {
            step.tween->Kill();
        }
    }
}

void Sequence::RenderSteps(double stepTime, bool silent) {
    // The direction is that of step time, not of playback: a yoyo back leg played forward counts
    // as backward here. Equal times count as forward, so a callback at 0 can fire on a render at
    // 0.
    const bool forward = stepTime >= stepTime_;
    stepTime_ = stepTime;
    // A callback that kills, rewinds, restarts or completes the sequence ends this pass.
    const std::uint64_t jumps = Jumps();
    const std::size_t count = steps_.size();
    for (std::size_t i = 0; i < count && Jumps() == jumps; ++i) {
        // Going back visits the steps in reverse, so where two tweens write the same property the
        // earlier one has the last word.
        RenderStep(steps_[forward ? i : count - 1 - i], stepTime, forward, silent);
    }
}

void Sequence::RenderStep(Step& step, double stepTime, bool forward, bool silent) {
    if (!step.tween) {
        // Callbacks fire when passed going forward and re-arm when passed going back.
        if (forward && !step.fired && stepTime >= step.at) {
            // Marked before the call, since a callback that rewinds the sequence re-arms this step
            // and marking it afterwards would undo that. Silent passes mark it too.
            step.fired = true;
            if (!silent) {
                Fire("Sequence callback", step.callback);
            }
        } else if (!forward && stepTime <= step.at) {
            step.fired = false;
        }
        return;
    }
    Tween& tween = *step.tween;
    if (stepTime < step.at && !tween.HasStarted()) {
        return; // not reached yet
    }
    const double length = tween.Length();
    // Clamping lands a tween exactly on its end however far the step overshoots: starting at 1
    // with length 2, step time 5 gives local time 2.
    const double local = std::clamp(stepTime - step.at, 0.0, length);
    // A tween already at this time is skipped, unless it has not started and its delay is over;
    // that lets one without delay start at local time 0.
    if (local == tween.LocalTime() && (tween.HasStarted() || local < tween.Delay())) {
        return;
    }
    // Worked out before RenderAt, which moves the tween's local time. The not-started test lets a
    // tween of zero length complete as well.
    const bool reachesEnd = forward && local >= length && (tween.LocalTime() < length || !tween.HasStarted());
    const bool written = tween.RenderAt(local);
    if (silent) {
        return;
    }
    if (written) {
        tween.NotifyUpdate();
    }
    if (reachesEnd) {
        tween.NotifyComplete();
    }
}

void Sequence::RewindSteps() {
    // In reverse order the earliest tween writes last, so a property shared by several ends on the
    // value it had before the first.
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
        if (it->tween) {
            if (it->tween->HasStarted()) {
                it->tween->RenderAt(0.0);
            }
        } else {
            it->fired = false;
        }
    }
    stepTime_ = 0.0;
}

void Sequence::FinishSteps() {
    // In list order the latest tween writes last, as after a forward run. Callbacks count as fired
    // without being called, ready to be re-armed on the way back.
    for (Step& step : steps_) {
        if (step.tween) {
            step.tween->RenderAt(step.tween->Length());
        } else {
            step.fired = true;
        }
    }
    // With the step time at the end, the next smaller one is taken as a backward move.
    stepTime_ = length_;
}

void Sequence::NextCycle() {
    ++cycle_;
    cycleTime_ = 0.0;
    switch (loopType_) {
    case LoopType::Yoyo:
        // A back leg starts where the last leg ended, so the steps must stay as they are instead
        // of being rewound.
        return;
    case LoopType::Incremental:
        for (Step& step : steps_) {
            if (step.tween) {
                // Added before RewindSteps below, so that the rewind already renders the shifted
                // start of the new loop.
                step.tween->AddOffset(step.tween->Displacement());
            }
        }
        break;
    case LoopType::Restart:
        break;
    }
    RewindSteps();
}

void Sequence::PreviousCycle() {
    --cycle_;
    cycleTime_ = length_;
    switch (loopType_) {
    case LoopType::Yoyo:
        return;
    case LoopType::Incremental:
        for (Step& step : steps_) {
            if (step.tween) {
                // Takes back the shift that NextCycle added, before FinishSteps renders the end of
                // the earlier loop.
                step.tween->AddOffset(TweenValue() - step.tween->Displacement());
            }
        }
        break;
    case LoopType::Restart:
        break;
    }
    FinishSteps();
}

} // namespace engine
