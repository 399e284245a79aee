#pragma once

#include "engine/time/tween/Ease.h"
#include "engine/time/tween/Playable.h"
#include "engine/time/tween/TweenProperty.h"
#include "engine/time/tween/TweenValue.h"

namespace engine {

// One property of one target moving from its start value to an end value.
// Local time runs over [0, delay + duration x loops]; every value is a function of it.
class Tween final : public Playable {
public:
    Tween(TweenProperty property, TweenValue end, float duration);

    void SetEase(Ease ease) { ease_ = ease; }
    void SetDelay(float delay) { delay_ = delay > 0.0f ? delay : 0.0f; }
    // End = start + end value.
    void SetRelative(bool relative) { relative_ = relative; }
    // Applied after the relative flag, when the start value is captured.
    void SetEndResolver(EndResolver resolver) { resolver_ = std::move(resolver); }

    bool TargetsAlive() const override;
    bool HasTarget(std::uint64_t target) const override { return property_.target == target; }
    bool HasStarted() const override { return started_; }
    // Nothing has happened to it yet, so a sequence may take it.
    bool Untouched() const { return !started_ && time_ == 0.0; }

    // Delay plus all loops; endless loops count once, as inside a sequence.
    double Length() const;
    double Delay() const { return delay_; }
    double LocalTime() const { return time_; }

    // Sets the local time and writes the value there; false when nothing was written
    // (still inside its first delay).
    bool RenderAt(double time);
    // How far its whole run moves the value: what an incremental sequence loop adds.
    TweenValue Displacement() const;
    void AddOffset(const TweenValue& offset) { offset_ = offset_ + offset; }
    void ClearOffset() { offset_ = TweenValue(); }

protected:
    Progress MoveForward(double dt, bool silent) override;
    BackStep MoveBackward(double dt) override;
    bool AtStart() const override { return time_ <= delay_; }
    void GoToStart() override;
    void JumpToEnd() override;

private:
    double TotalTime() const;
    void Capture();
    TweenValue ValueAt(double playTime) const;
    void Write(const TweenValue& value);

    TweenProperty property_;
    TweenValue requested_;
    TweenValue start_;
    TweenValue end_;
    TweenValue offset_;
    double duration_;
    double delay_ = 0.0;
    Ease ease_ = DefaultEase;
    bool relative_ = false;
    EndResolver resolver_;
    bool started_ = false;
    double time_ = 0.0;
};

} // namespace engine
