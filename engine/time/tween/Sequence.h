#pragma once

#include "engine/time/tween/Playable.h"
#include "engine/time/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A timeline of tweens, intervals and callbacks with its own loops and callbacks.
// It is built before its first update; afterwards it only plays.
class Sequence final : public Playable {
public:
    // Each returns false (and changes nothing) when the sequence has started or the tween cannot join:
    // it is killed, already in a sequence, or has already run on its own.
    bool Append(const std::shared_ptr<Tween>& tween);
    // With the previously added tween.
    bool Join(const std::shared_ptr<Tween>& tween);
    bool Insert(double at, const std::shared_ptr<Tween>& tween);
    bool AppendInterval(double interval);
    // A leading delay: everything already in moves later.
    bool PrependInterval(double interval);
    bool AppendCallback(std::function<void()> callback);
    bool InsertCallback(double at, std::function<void()> callback);

    bool TargetsAlive() const override;
    bool HasTarget(std::uint64_t target) const override;
    bool HasStarted() const override { return started_; }

protected:
    Progress MoveForward(double dt, bool silent) override;
    BackStep MoveBackward(double dt) override;
    bool AtStart() const override { return cycle_ == 0 && cycleTime_ <= 0.0; }
    void GoToStart() override;
    void JumpToEnd() override;
    void OnKill() override;

private:
    struct Step {
        double at = 0.0;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
        bool fired = false;
    };

    bool CanBuild() const;
    bool Adopt(const std::shared_ptr<Tween>& tween);
    void Place(Step step);
    // Time on the children's timeline for a time in the current loop (the yoyo legs run it backwards).
    double StepTimeAt(double cycleTime) const;
    void RenderSteps(double stepTime, bool silent);
    void RenderStep(Step& step, double stepTime, bool forward, bool silent);
    void RewindSteps();
    void FinishSteps();
    void NextCycle();
    void PreviousCycle();

    std::vector<Step> steps_;
    double length_ = 0.0;
    double lastTweenAt_ = 0.0;
    bool started_ = false;
    std::int64_t cycle_ = 0;
    double cycleTime_ = 0.0;
    double stepTime_ = 0.0;
};

} // namespace engine
