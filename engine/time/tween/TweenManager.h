#pragma once

#include "engine/time/tween/SequenceHandle.h"
#include "engine/time/tween/TweenHandle.h"
#include "engine/time/tween/TweenProperty.h"
#include "engine/time/tween/TweenValue.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Playable;

// Owns every tween and sequence and advances them in the tween phase of the frame.
// The engine owns one; Current() lets game-side shortcut functions reach it.
class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    // A tween toward `end` over `duration` seconds. It first applies at the next Update.
    TweenHandle To(TweenProperty property, TweenValue end, float duration);
    SequenceHandle CreateSequence();

    // Advances every tween and sequence once, in creation order, by the scaled frame delta.
    // Whatever is made during the call first applies at the next one.
    void Update(float scaledDt);

    // Each acts on the tweens of the target and on every sequence holding one of them, and
    // returns how many tweens and sequences it acted on.
    // Rewound tweens with auto-kill on are discarded; reusable ones stay paused.
    int RewindAll(std::uint64_t target);
    int KillAll(std::uint64_t target);
    int CompleteAll(std::uint64_t target);

    // Tweens and sequences not yet killed; parts of sequences count with their sequence.
    std::size_t ActiveCount() const;

    // Null when none is bound. A manager unbinds itself when destroyed.
    static TweenManager* Current();
    static void SetCurrent(TweenManager* manager);

private:
    void Add(const std::shared_ptr<Playable>& node);
    std::vector<std::shared_ptr<Playable>> Select(std::uint64_t target) const;
    void Compact();

    std::vector<std::shared_ptr<Playable>> nodes_;
    // Made during Update; they join nodes_ when it ends.
    std::vector<std::shared_ptr<Playable>> made_;
    bool updating_ = false;
};

} // namespace engine
