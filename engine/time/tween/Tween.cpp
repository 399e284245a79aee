/*
 * Computes the value of one property from a local time and writes it through the property's
 * setter. Forward and backward steps and jumps all end in RenderAt, which captures the start value
 * the first time the delay is over, asks ValueAt for the value and adds the offset.
 */
#include "engine/time/tween/Tween.h"

#include "engine/core/Guard.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Tween::Tween(TweenProperty property, TweenValue end, float duration)
    : property_(std::move(property)), requested_(end), duration_(duration > 0.0f ? duration : 0.0) {}

bool Tween::TargetsAlive() const {
    return !property_.alive || property_.alive();
}

double Tween::Length() const {
    // Delay 1, duration 2 and 3 loops give 7; endless loops give 3, so the length stays finite.
    return delay_ + duration_ * (loops_ < 0 ? 1 : loops_);
}

double Tween::TotalTime() const {
    return loops_ < 0 ? std::numeric_limits<double>::infinity() : delay_ + duration_ * loops_;
}

bool Tween::RenderAt(double time) {
    time_ = time;
    if (time < delay_) {
        if (!started_) {
            // The start value is not known before the capture, so there is nothing to write yet.
            return false;
        }
        Write(start_ + offset_);
        return true;
    }
    if (!started_) {
        Capture();
    }
    Write(ValueAt(time - delay_) + offset_);
    return true;
}

TweenValue Tween::Displacement() const {
    const int loops = loops_ < 0 ? 1 : loops_;
    return ValueAt(duration_ * loops) - start_;
}

Playable::Progress Tween::MoveForward(double dt, bool) {
    double time = time_ + dt;
    if (time < delay_) {
        time_ = time;
        return Progress::Waiting;
    }
    const double total = TotalTime();
    const bool finished = time >= total;
    RenderAt(finished ? total : time);
    return finished ? Progress::Finished : Progress::Moved;
}

Playable::BackStep Tween::MoveBackward(double dt) {
    if (AtStart()) {
        return {false, true};
    }
    const double time = std::max(time_ - dt, delay_);
    RenderAt(time);
    return {true, time <= delay_};
}

void Tween::GoToStart() {
    ClearOffset();
    RenderAt(0.0);
}

void Tween::JumpToEnd() {
    RenderAt(TotalTime());
}

void Tween::Capture() {
    started_ = true;
    if (property_.get) {
        Guarded("Tween getter", [this] { start_ = property_.get(); });
    }
    // The resolver receives the end with the relative shift already in it: start 3 and requested 5
    // reach it as 3 and 8.
    end_ = relative_ ? start_ + requested_ : requested_;
    if (resolver_) {
        end_ = resolver_(start_, end_);
    }
}

TweenValue Tween::ValueAt(double playTime) const {
    std::int64_t loop = 0;
    double progress = 1.0;
    if (duration_ > 0.0) {
        loop = static_cast<std::int64_t>(std::floor(playTime / duration_));
        progress = (playTime - static_cast<double>(loop) * duration_) / duration_;
        // The exact end would otherwise count as a new loop. With duration 2 and 3 loops, time 6
        // gives loop 3, progress 0; this turns it into loop 2, progress 1.
        if (loops_ >= 0 && loop >= loops_) {
            loop = loops_ - 1;
            progress = 1.0;
        }
    } else if (loops_ >= 0) {
        loop = loops_ - 1;
    }
    const float t = static_cast<float>(progress);
    switch (loopType_) {
    case LoopType::Yoyo:
        // Odd loops mirror the progress before easing, so the way back retraces the same curve.
        return TweenValue::Lerp(start_, end_, ApplyEase(ease_, loop % 2 == 0 ? t : 1.0f - t));
    case LoopType::Incremental: {
        // From 0 to 10, loop 2 shifts by 20 and runs from 20 to 30.
        const TweenValue shift = (end_ - start_) * static_cast<float>(loop);
        return TweenValue::Lerp(start_ + shift, end_ + shift, ApplyEase(ease_, t));
    }
    case LoopType::Restart:
        break;
    }
    return TweenValue::Lerp(start_, end_, ApplyEase(ease_, t));
}

void Tween::Write(const TweenValue& value) {
    if (property_.set) {
        Guarded("Tween setter", [this, &value] { property_.set(value); });
    }
}

} // namespace engine
