/*
 * Runs the play state that tweens and sequences share: Update moves the position through the
 * virtual MoveForward or MoveBackward, then runs on-update and settles arrival at either end.
 * Subclasses hold the position; this class holds direction, flags and a jump counter. Restart,
 * Rewind, Complete and Kill raise that counter, so Update can tell that a callback has moved the
 * playable and drop its own result. A kill is final, as nothing clears it.
 */
#include "engine/time/tween/Playable.h"

#include "engine/core/Guard.h"

namespace engine {

void Playable::Play() {
    if (killed_ || complete_ || (backwards_ && AtStart())) {
        return;
    }
    playing_ = true;
}

void Playable::Pause() {
    playing_ = false;
}

void Playable::PlayForward() {
    if (killed_) {
        return;
    }
    backwards_ = false;
    // After completion this changes the direction alone; playing again takes a restart, a rewind
    // or a backward play.
    if (!complete_) {
        playing_ = true;
    }
}

void Playable::PlayBackwards() {
    if (killed_ || !HasStarted()) {
        return;
    }
    backwards_ = true;
    if (AtStart()) {
        playing_ = false;
        return;
    }
    // Cleared so that a later forward run can reach the end and run on-complete again.
    complete_ = false;
    playing_ = true;
}

void Playable::Restart() { JumpToStart(true); }

void Playable::Rewind() { JumpToStart(false); }

void Playable::JumpToStart(bool play) {
    if (killed_) {
        return;
    }
    if (!TargetsAlive()) {
        Kill();
        return;
    }
    ++jumps_;
    GoToStart();
    complete_ = false;
    backwards_ = false;
    playing_ = play;
}

void Playable::Complete() {
    if (killed_ || complete_ || loops_ < 0) {
        return;
    }
    if (!TargetsAlive()) {
        Kill();
        return;
    }
    ++jumps_;
    JumpToEnd();
    backwards_ = false;
    Finish();
}

void Playable::Kill() {
    if (killed_) {
        return;
    }
    ++jumps_;
    killed_ = true;
    playing_ = false;
    OnKill();
}

void Playable::Update(double dt) {
    if (killed_) {
        return;
    }
    // Checked before the playing flag, so a paused playable with a dead target is killed too.
    if (!TargetsAlive()) {
        Kill();
        return;
    }
    if (!playing_) {
        return;
    }
    if (!backwards_) {
        const std::uint64_t jumps = jumps_;
        const Progress progress = MoveForward(dt, false);
        // A callback inside the step (a sequence's) or on-update may have killed, restarted,
        // rewound, completed or turned it round; then that decides where it is.
        if (jumps != jumps_) {
            return;
        }
        if (progress != Progress::Waiting) {
            NotifyUpdate();
        }
        // On-update has just run and may have jumped or reversed it, so both are checked again
        // before completing.
        if (progress == Progress::Finished && jumps == jumps_ && !backwards_) {
            Finish();
        }
        return;
    }
    const std::uint64_t jumps = jumps_;
    const BackStep step = MoveBackward(dt);
    if (jumps != jumps_) {
        return;
    }
    if (step.moved) {
        NotifyUpdate();
    }
    // Arriving at the start only pauses: on-complete belongs to the forward end.
    if (step.arrived && backwards_) {
        playing_ = false;
    }
}

bool Playable::IsPlaying() const {
    return !killed_ && playing_;
}

void Playable::SetLoops(int loops, LoopType type) {
    // -3 is stored as -1 and 0 as 1, so zero never reaches the loop arithmetic.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
}

void Playable::NotifyUpdate() {
    Fire("Tween OnUpdate", onUpdate_);
}

void Playable::NotifyComplete() {
    Fire("Tween OnComplete", onComplete_);
}

void Playable::Fire(std::string_view where, const std::function<void()>& callback) {
    if (!callback) {
        return;
    }
    // A copy, so that the callback may replace itself while it runs.
    const std::function<void()> call = callback;
    Guarded(where, call);
}

void Playable::Finish() {
    // The flags are set before on-complete runs, so a Restart inside the callback is not
    // overwritten.
    complete_ = true;
    playing_ = false;
    NotifyComplete();
    // The callback may have restarted or killed it.
    if (complete_ && autoKill_) {
        Kill();
    }
}

} // namespace engine
