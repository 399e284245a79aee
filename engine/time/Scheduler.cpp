/*
 * Runs delayed calls and coroutines on one thread of control, frame by frame. Start steps a
 * routine at once; Step resumes it up to its next wait, and Park files that wait. RunDue later
 * picks what is due by clock, condition or operation, while RunEndOfFrame serves the end-of-frame
 * waits. Routines waiting for another one are woken by Finish instead. Calls and routines share
 * one sequence counter that settles ties, and ended entries are only marked until Compact removes
 * them. The clock must tick between frames, as the frame count keeps parked routines from running
 * again in the same RunDue phase.
 */
#include "engine/time/Scheduler.h"

#include "engine/core/Guard.h"

#include <algorithm>

namespace engine {

void Scheduler::Invoke(OwnerId owner, std::string method, std::function<void()> call, double delay,
                       double period) {
    auto entry = std::make_shared<InvokeEntry>();
    entry->owner = owner;
    entry->method = std::move(method);
    entry->call = std::move(call);
    // A negative delay counts as zero. The period is kept as given: below zero the call fires
    // once, and zero makes it due again in the next frame.
    entry->due = clock_.time() + std::max(0.0, delay);
    entry->period = period;
    entry->sequence = nextSequence_++;
    invokes_.push_back(std::move(entry));
}

void Scheduler::CancelInvoke(OwnerId owner, std::string_view method) {
    for (auto& entry : invokes_) {
        if (entry->owner == owner && entry->method == method) {
            // Only marked, because the cancel may come from a call that RunDue is running; Compact
            // erases it later.
            entry->cancelled = true;
        }
    }
}

void Scheduler::CancelInvoke(OwnerId owner) {
    for (auto& entry : invokes_) {
        if (entry->owner == owner) {
            entry->cancelled = true;
        }
    }
}

bool Scheduler::IsInvoking(OwnerId owner, std::string_view method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const auto& e) {
        return !e->cancelled && e->owner == owner && e->method == method;
    });
}

bool Scheduler::IsInvoking(OwnerId owner) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const auto& e) { return !e->cancelled && e->owner == owner; });
}

RoutineHandle Scheduler::Start(OwnerId owner, Routine routine) {
    if (!routine) {
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->id = nextRoutineId_++;
    state->owner = owner;
    state->coroutine = routine.Release();
    // Listed before the first step, so that StopAll or EndOwner called from inside the routine's
    // body finds it.
    routines_.push_back(state);
    Step(state);
    return state->finished ? RoutineHandle{} : RoutineHandle{state};
}

void Scheduler::Stop(const RoutineHandle& handle) {
    if (auto state = handle.Lock()) {
        Finish(state, End::Stopped);
    }
}

void Scheduler::StopAll(OwnerId owner) {
    // Walks a copy: destroying a coroutine runs the destructors of its locals, and these could
    // change routines_.
    for (auto state : std::vector(routines_)) {
        if (state->owner == owner) {
            Finish(state, End::Stopped);
        }
    }
}

void Scheduler::EndOwner(OwnerId owner) {
    CancelInvoke(owner);
    StopAll(owner);
}

void Scheduler::Finish(const std::shared_ptr<RoutineState>& state, End end) {
    if (state->finished) {
        return;
    }
    if (state->running) {
        // A routine that stops itself ends when its current step suspends.
        state->stopRequested = true;
        return;
    }
    // Set before the frame is destroyed, so that a second Finish from a destructor returns at
    // once.
    state->finished = true;
    if (state->coroutine) {
        state->coroutine.destroy();
        state->coroutine = {};
    }
    // Taken out first, so the walk below does not depend on what the resumed waiters do to the
    // state.
    auto waiters = std::move(state->waiters);
    state->waiters.clear();
    for (auto& weak : waiters) {
        auto waiter = weak.lock();
        if (!waiter || waiter->finished) {
            continue;
        }
        // After a normal end the waiters go on within this same call; after a stop they are put
        // off, so that no waiter's code runs inside the caller of Stop.
        if (end == End::Completed) {
            Step(waiter);
        } else {
            ResumeInNextRoutinePhase(*waiter);
        }
    }
}

void Scheduler::ResumeInNextRoutinePhase(RoutineState& waiter) {
    // A stop comes from anywhere (a hide, a destroy, an update); the waiter goes on in the routine
    // phase, unless it has ended by then (a waiter in the same hidden or destroyed tree).
    waiter.coroutine.promise().wait = WaitRequest{};
    // One frame back passes the test in IsDueNow, so the waiter can still resume in this frame if
    // RunDue has not gathered its list yet.
    waiter.scheduledFrame = clock_.frameCount() - 1;
    waiter.due = clock_.time();
    waiter.sequence = nextSequence_++;
}

void Scheduler::Step(const std::shared_ptr<RoutineState>& state) {
    if (state->finished || !state->coroutine) {
        return;
    }
    // While this is set, Finish only asks for a stop: destroying a coroutine that is not suspended
    // is undefined. It also keeps both phases from resuming the routine a second time.
    state->running = true;
    state->coroutine.resume();
    state->running = false;

    auto& promise = state->coroutine.promise();
    // Tested before done(), which also holds after an escaped exception. The failure is logged and
    // counts as completion, so waiters are not left hanging.
    if (promise.error) {
        LogEscapedException("routine", promise.error);
        promise.error = nullptr;
        Finish(state, End::Completed);
        return;
    }
    if (state->coroutine.done()) {
        Finish(state, End::Completed);
        return;
    }
    // Carries out a stop requested during the step, now that the coroutine is suspended and can be
    // destroyed.
    if (state->stopRequested) {
        Finish(state, End::Stopped);
        return;
    }
    Park(state);
}

void Scheduler::Park(const std::shared_ptr<RoutineState>& state) {
    auto& wait = state->coroutine.promise().wait;
    // IsDueNow wants a later frame than this one, so even a wait of zero seconds does not resume
    // in the frame it began.
    state->scheduledFrame = clock_.frameCount();
    state->sequence = nextSequence_++;
    switch (wait.kind) {
    case WaitRequest::Kind::Seconds:
        state->due = clock_.time() + wait.seconds;
        break;
    case WaitRequest::Kind::RealSeconds:
        state->due = clock_.realtimeSinceStartup() + wait.seconds;
        break;
    // The nested routine takes the outer one's owner, so StopAll ends both. The waiter and due are
    // set before Step because the inner routine may finish at once, which resumes the outer one
    // and may park it again or destroy it. For the same reason nothing after Step may touch wait,
    // which lives in the outer coroutine's frame.
    case WaitRequest::Kind::Inner: {
        auto inner = wait.inner;
        wait.inner.reset();
        inner->id = nextRoutineId_++;
        inner->owner = state->owner;
        inner->coroutine = inner->pendingInner.Release();
        inner->waiters.push_back(state);
        routines_.push_back(inner);
        state->due = clock_.time();
        Step(inner);
        break;
    }
    case WaitRequest::Kind::Handle:
        // If the awaited routine has already ended, no Finish would come to wake this one, so it
        // waits for the next frame instead.
        if (wait.inner && !wait.inner->finished) {
            wait.inner->waiters.push_back(state);
        } else {
            wait.kind = WaitRequest::Kind::NextFrame;
        }
        wait.inner.reset();
        state->due = clock_.time();
        break;
    default:
        state->due = clock_.time();
        break;
    }
}

bool Scheduler::IsDueNow(RoutineState& state) const {
    if (state.finished || state.running || state.scheduledFrame >= clock_.frameCount()) {
        return false;
    }
    auto& wait = state.coroutine.promise().wait;
    switch (wait.kind) {
    case WaitRequest::Kind::NextFrame:
        return true;
    case WaitRequest::Kind::Seconds:
        return clock_.time() >= state.due;
    case WaitRequest::Kind::RealSeconds:
        return clock_.realtimeSinceStartup() >= state.due;
    case WaitRequest::Kind::Until: {
        bool holds = false;
        // When Guarded reports a failure, the condition counts as not met and is tested again in a
        // later frame.
        if (!Guarded("routine condition", [&] { holds = wait.until && wait.until(); })) {
            return false;
        }
        return holds;
    }
    case WaitRequest::Kind::Operation:
        return !wait.operation || wait.operation->IsDone();
    // These three are not polled: RunEndOfFrame resumes the first, and Finish wakes the other two.
    case WaitRequest::Kind::EndOfFrame:
    case WaitRequest::Kind::Inner:
    case WaitRequest::Kind::Handle:
        return false;
    }
    return false;
}

void Scheduler::RunDue() {
    // The work is gathered before it runs, so calls and routines added meanwhile wait for a later
    // RunDue. The shared pointers keep the items alive until then.
    std::vector<DueItem> due;
    const auto frame = clock_.frameCount();
    for (auto& entry : invokes_) {
        if (!entry->cancelled && entry->lastFiredFrame != frame && clock_.time() >= entry->due) {
            due.push_back({entry->due, entry->sequence, entry, nullptr});
        }
    }
    for (auto& state : routines_) {
        if (IsDueNow(*state)) {
            due.push_back({state->due, state->sequence, nullptr, state});
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const DueItem& a, const DueItem& b) {
        // Earlier due time first, then the order of filing: due 1.5 with sequence 9 runs before
        // due 2.0 with sequence 7.
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    for (auto& item : due) {
        if (item.invoke) {
            auto& entry = *item.invoke;
            // An item that ran earlier in this loop may have cancelled this one.
            if (entry.cancelled) {
                continue;
            }
            entry.lastFiredFrame = frame;
            if (entry.period < 0.0) {
                entry.cancelled = true;
            } else {
                // Counts from the old due time, not from now, so lateness does not add up: due at
                // 1.0 with period 0.5 and fired at 1.2, it is next due at 1.5. A call that is
                // several periods behind catches up by one firing per frame. This is settled
                // before the call runs, so that a cancel from inside it holds.
                entry.due += std::max(entry.period, 0.0);
                entry.sequence = nextSequence_++;
            }
            auto call = entry.call;
            Guarded(entry.method, call);
        } else if (!item.routine->finished) {
            Step(item.routine);
        }
    }
    Compact();
}

void Scheduler::RunEndOfFrame() {
    std::vector<std::shared_ptr<RoutineState>> waiting;
    // There is no frame test here, so a wait begun earlier in this frame ends in this frame. A
    // routine that waits for the end of frame again while the list runs is not in it and resumes
    // at the next pass.
    for (auto& state : routines_) {
        if (!state->finished && !state->running && state->coroutine &&
            state->coroutine.promise().wait.kind == WaitRequest::Kind::EndOfFrame) {
            waiting.push_back(state);
        }
    }
    std::sort(waiting.begin(), waiting.end(), [](auto& a, auto& b) { return a->sequence < b->sequence; });
    for (auto& state : waiting) {
        Step(state);
    }
    Compact();
}

void Scheduler::Compact() {
    // Called after the loops of both phases, as erasing would invalidate iterators still in use.
    std::erase_if(invokes_, [](const auto& e) { return e->cancelled; });
    std::erase_if(routines_, [](const auto& s) { return s->finished; });
}

std::size_t Scheduler::RoutineCount() const {
    // Routines that ended since the last Compact are still listed and must be left out of the
    // count.
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->finished; }));
}

std::size_t Scheduler::InvokeCount() const {
    return static_cast<std::size_t>(
        std::count_if(invokes_.begin(), invokes_.end(), [](const auto& e) { return !e->cancelled; }));
}

} // namespace engine
