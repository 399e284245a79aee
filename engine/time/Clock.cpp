/*
 * Turns readings of real time sources into frame deltas and running totals. Construction takes the
 * first readings, and Tick measures from the previous ones, so time spent before the first Tick
 * counts towards that frame.
 */
#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {

double SystemRealTime::NowSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Clock::Clock(std::shared_ptr<RealTimeSource> source, std::shared_ptr<RealTimeSource> timeoutSource)
    : source_(std::move(source)), timeoutSource_(timeoutSource ? std::move(timeoutSource) : source_),
      startReal_(source_->NowSeconds()), lastReal_(startReal_), lastTimeout_(timeoutSource_->NowSeconds()) {}

void Clock::Tick() {
    double now = source_->NowSeconds();
    float real = static_cast<float>(std::max(0.0, now - lastReal_));
    // Moves to now even when the delta is cut: after a 2 s stall, time beyond MaxDeltaTime is
    // dropped, not made up later.
    lastReal_ = now;
    double timeoutNow = timeoutSource_->NowSeconds();
    timeoutDeltaTime_ = std::min(static_cast<float>(std::max(0.0, timeoutNow - lastTimeout_)), MaxDeltaTime);
    lastTimeout_ = timeoutNow;
    ++frameCount_;
    unscaledDeltaTime_ = std::min(real, MaxDeltaTime);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
}

} // namespace engine
