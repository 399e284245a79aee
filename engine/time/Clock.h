#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {

// Where real time comes from. The game uses the steady system clock; tests move a manual one.
class RealTimeSource {
public:
    virtual ~RealTimeSource() = default;
    virtual double NowSeconds() const = 0;
};

class SystemRealTime final : public RealTimeSource {
public:
    double NowSeconds() const override;
};

class ManualRealTime final : public RealTimeSource {
public:
    double NowSeconds() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0.0;
};

// The frame clock: one Tick per frame turns real time into the frame delta.
class Clock {
public:
    // The longest frame delta; a longer stall is cut to it so countdowns stand still while away.
    static constexpr float MaxDeltaTime = 1.0f / 3.0f;

    // timeoutSource: the clock of limits on work outside the game (a server's answer); null: source.
    explicit Clock(std::shared_ptr<RealTimeSource> source, std::shared_ptr<RealTimeSource> timeoutSource = nullptr);

    // Starts a new frame: delta = min(real time since the previous frame, MaxDeltaTime) x timeScale.
    void Tick();

    // The frame's delta on the timeout clock, cut to MaxDeltaTime and never scaled. It keeps the wall's
    // pace when frames are paced by their count (headless runs), so that a wait on the outside world
    // lasts as long as it says whatever the frame rate.
    float timeoutDeltaTime() const { return timeoutDeltaTime_; }

    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return source_->NowSeconds() - startReal_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    std::int64_t frameCount() const { return frameCount_; }

    RealTimeSource& source() const { return *source_; }

private:
    std::shared_ptr<RealTimeSource> source_;
    std::shared_ptr<RealTimeSource> timeoutSource_;
    double startReal_ = 0.0;
    double lastReal_ = 0.0;
    double lastTimeout_ = 0.0;
    float timeoutDeltaTime_ = 0.0f;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float timeScale_ = 1.0f;
    std::int64_t frameCount_ = 0;
};

} // namespace engine
