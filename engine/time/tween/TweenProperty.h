#pragma once

#include "engine/time/tween/TweenValue.h"

#include <cstdint>
#include <functional>

namespace engine {

// How a tween reaches the value it drives. The object model binds each kind (position, scale,
// rotation z, alpha, slider, scroll, plain float) as one of these.
struct TweenProperty {
    std::function<TweenValue()> get;
    std::function<void(const TweenValue&)> set;
    // Groups the tweens of one target for RewindAll, KillAll and CompleteAll.
    std::uint64_t target = 0;
    // False once the target is destroyed: the tween then ends without touching it. Empty: always alive.
    std::function<bool()> alive;
};

} // namespace engine
