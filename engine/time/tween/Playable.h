#pragma once

#include "engine/time/tween/LoopType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {

// What a tween and a sequence share: play state, loops, auto-kill and the two callbacks.
// The manager steps it once per tween update; handles and per-target operations control it.
class Playable : public std::enable_shared_from_this<Playable> {
public:
    Playable() = default;
    Playable(const Playable&) = delete;
    Playable& operator=(const Playable&) = delete;
    virtual ~Playable() = default;

    // Resumes in the current direction.
    void Play();
    void Pause();
    void PlayForward();
    // Toward the start from where it is, pausing there; nothing when it never started.
    void PlayBackwards();
    // From the captured start values, delay included.
    void Restart();
    // To the start values, before the delay, paused, without callbacks.
    void Rewind();
    // Jumps to the end and runs on-complete; nothing for endless loops.
    void Complete();
    // Stops where it is, without callbacks.
    void Kill();

    // One tween update. A dead target ends it silently.
    void Update(double dt);

    bool IsPlaying() const;
    bool IsKilled() const { return killed_; }
    // Inside a sequence, which alone controls it.
    bool IsNested() const { return !owner_.expired(); }
    std::shared_ptr<Playable> Owner() const { return owner_.lock(); }

    virtual bool TargetsAlive() const = 0;
    virtual bool HasTarget(std::uint64_t target) const = 0;
    virtual bool HasStarted() const = 0;

    // A count below zero loops forever; zero counts as one.
    void SetLoops(int loops, LoopType type);
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    bool AutoKill() const { return autoKill_; }
    void SetOnUpdate(std::function<void()> callback) { onUpdate_ = std::move(callback); }
    void SetOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }

    // Used by the owning sequence, which decides when its parts update and complete.
    void NotifyUpdate();
    void NotifyComplete();
    void AdoptBy(const std::shared_ptr<Playable>& owner) { owner_ = owner; }

protected:
    enum class Progress { Waiting, Moved, Finished };
    struct BackStep {
        bool moved = false;
        bool arrived = false;
    };

    virtual Progress MoveForward(double dt, bool silent) = 0;
    virtual BackStep MoveBackward(double dt) = 0;
    virtual bool AtStart() const = 0;
    // Before the delay; start values applied when they were captured.
    // Back to the start values and before the delay; playing or paused there.
    void JumpToStart(bool play);
    virtual void GoToStart() = 0;
    // At the end of the last loop, without inner callbacks.
    virtual void JumpToEnd() = 0;
    virtual void OnKill() {}

    static void Fire(std::string_view where, const std::function<void()>& callback);
    // Changes whenever it is killed, restarted, rewound or completed.
    std::uint64_t Jumps() const { return jumps_; }

    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;

private:
    void Finish();

    bool playing_ = true;
    bool backwards_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool autoKill_ = true;
    // Counts jumps (restart, rewind, complete, kill) so a step notices one made by its own callback.
    std::uint64_t jumps_ = 0;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    std::weak_ptr<Playable> owner_;
};

} // namespace engine
