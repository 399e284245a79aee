#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>

namespace engine::device {

// Counts a rewarded video down on real time, which runs on while the game's time scale is 0 and, like
// every frame delta, stands still while the game is away. Shows the whole seconds left ("Reward in 5 s")
// and calls back once when the count ends.
class VideoCountdown final : public MonoBehaviour {
public:
    Ref<Text> label;

    void Begin(double seconds, std::function<void()> finished);
    double remaining() const { return remaining_; }

    void Update() override;

private:
    void ShowRemaining();

    double remaining_ = 0.0;
    // The frame the count began in: its delta was spent before the video showed.
    std::int64_t beganFrame_ = -1;
    std::function<void()> finished_;
};

} // namespace engine::device
